// The shops whose slots are each sold once until the next restock.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::shops {

void installMysteryShop(FeatureLayer& layer);
void installBlackMarket(FeatureLayer& layer);
void installBlackMarketPopup(FeatureLayer& layer);

inline void installSlotShops(FeatureLayer& layer) {
  installMysteryShop(layer);
  installBlackMarket(layer);
  installBlackMarketPopup(layer);
}

}  // namespace qel::shops
