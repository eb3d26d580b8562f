// The turntable and its points shop.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::shops {

void installTurnTablePage(FeatureLayer& layer);
void installPointsShop(FeatureLayer& layer);

inline void installTurnTable(FeatureLayer& layer) {
  installTurnTablePage(layer);
  installPointsShop(layer);
}

}  // namespace qel::shops
