#include "framework/start_up.h"

#include "framework/feature_layer.h"
#include "framework/page_registry.h"
#include "framework/popups/add_count.h"
#include "framework/popups/confirm.h"
#include "framework/popups/goods_list.h"
#include "framework/popups/help.h"
#include "framework/popups/message_box.h"
#include "framework/popups/reward_view.h"
#include "framework/popups/simple_message.h"

namespace qel {

void startUp(FeatureLayer& layer) {
  for (const auto name : IncScriptPage) layer.host().mainFrame.registerScriptPage(name);
  installGoodsShowListPage(layer);
  installRewardViewPage(layer);
  installCommonHelpPage(layer);
  installConfirmPopup(layer);
  installMessageBoxPopupPage(layer);
  installSimpleMessagePage(layer);
  installAddCountPage(layer);
}

}  // namespace qel
