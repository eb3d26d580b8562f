/*
 * Prepares a new layer in a fixed sequence: table state first, then page names for the main frame,
 * then the common popups, the adventure popup page, the message and analytics listeners, and at
 * last the hearing of failing requests.
 */
#include "qel/framework/start_up.h"

#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/config/table_manager.h"
#include "qel/framework/feature_layer.h"
#include "qel/framework/listeners/analytics_manager.h"
#include "qel/framework/listeners/listen_message.h"
#include "qel/framework/navigation/adventure_popup.h"
#include "qel/framework/page_registry.h"
#include "qel/framework/popups/install.h"

namespace qel {

void startUp(FeatureLayer& layer) {
  layer.state<TableManagerForQel>();  // Reads the tool table.
  for (const auto name : IncScriptPage) layer.host().mainFrame.registerScriptPage(name);
  installCommonPopups(layer);
  installAdventurePopupPage(layer);
  installListenMessage(layer);
  installAnalyticsManager(layer);
  FailingRequest::hear(layer);
}

}  // namespace qel
