// The league shop and its treasure auction.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::league {

void installShopPage(FeatureLayer& layer);
void installTreasurePopups(FeatureLayer& layer);

inline void installShop(FeatureLayer& layer) {
  installShopPage(layer);
  installTreasurePopups(layer);
}

}  // namespace qel::league
