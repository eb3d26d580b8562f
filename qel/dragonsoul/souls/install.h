// Drawing, keeping, wearing, upgrading and exchanging dragon souls.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::dragonsoul {

void installMainPage(FeatureLayer& layer);
void installResultPopups(FeatureLayer& layer);
void installHelpPage(FeatureLayer& layer);
void installInfoPopups(FeatureLayer& layer);
void installUpgradePage(FeatureLayer& layer);
void installMultiSelectPage(FeatureLayer& layer);
void installBagPage(FeatureLayer& layer);
void installEquipPage(FeatureLayer& layer);
void installExchangePage(FeatureLayer& layer);

// Inline because the files that define these installers include this header themselves; otherwise
// each would define the function again and linking would fail. A new page needs both a declaration
// above and a call here, or it is never defined on the layer.
inline void installSouls(FeatureLayer& layer) {
  installMainPage(layer);
  installResultPopups(layer);
  installHelpPage(layer);
  installInfoPopups(layer);
  installUpgradePage(layer);
  installMultiSelectPage(layer);
  installBagPage(layer);
  installEquipPage(layer);
  installExchangePage(layer);
}

}  // namespace qel::dragonsoul
