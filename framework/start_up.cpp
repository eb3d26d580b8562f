#include "framework/start_up.h"

#include "framework/config/table_manager.h"
#include "framework/feature_layer.h"
#include "framework/listeners/analytics_manager.h"
#include "framework/listeners/listen_message.h"
#include "framework/navigation/adventure_popup.h"
#include "framework/page_registry.h"
#include "framework/popups/add_count.h"
#include "framework/popups/confirm.h"
#include "framework/popups/connect_failed.h"
#include "framework/popups/goods_list.h"
#include "framework/popups/goods_single.h"
#include "framework/popups/help.h"
#include "framework/popups/loading.h"
#include "framework/popups/message_box.h"
#include "framework/popups/reward_view.h"
#include "framework/popups/simple_message.h"

namespace qel {
namespace {

void installCommonPages(FeatureLayer& layer) {
  installGoodsShowListPage(layer);
  installGoodsShowSinglePage(layer);
  installRewardViewPage(layer);
  installCommonHelpPage(layer);
  installConfirmPopup(layer);
  installMessageBoxPopupPage(layer);
  installSimpleMessagePage(layer);
  installAddCountPage(layer);
  installConnectFailedPage(layer);
  installCommonLoadingPage(layer);
  installAdventurePopupPage(layer);
}

}  // namespace

void startUp(FeatureLayer& layer) {
  layer.state<TableManagerForQel>();  // Reads the tool table.
  for (const auto name : IncScriptPage) layer.host().mainFrame.registerScriptPage(name);
  installCommonPages(layer);
  installListenMessage(layer);
  installAnalyticsManager(layer);
}

}  // namespace qel
