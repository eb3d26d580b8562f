/*
 * Sets up what the features share: it loads the tool table into the layer's state, registers the
 * script pages by name with the main frame, then installs the common popups, the adventure popup
 * and the listeners.
 */
#include "framework/start_up.h"

#include "framework/config/table_manager.h"
#include "framework/feature_layer.h"
#include "framework/listeners/analytics_manager.h"
#include "framework/listeners/listen_message.h"
#include "framework/navigation/adventure_popup.h"
#include "framework/page_registry.h"
#include "framework/popups/install.h"

namespace qel {

void startUp(FeatureLayer& layer) {
  layer.state<TableManagerForQel>();  // Reads the tool table.
  for (const auto name : IncScriptPage) layer.host().mainFrame.registerScriptPage(name);
  installCommonPopups(layer);
  installAdventurePopupPage(layer);
  installListenMessage(layer);
  installAnalyticsManager(layer);
}

}  // namespace qel
