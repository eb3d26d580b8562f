// The shops whose slots are each sold once until the next restock.
#pragma once

#include "framework/feature_layer.h"

namespace qel::shops {

void installMysteryShop(FeatureLayer& layer);
void installBlackMarket(FeatureLayer& layer);

inline void installSlotShops(FeatureLayer& layer) {
  installMysteryShop(layer);
  installBlackMarket(layer);
}

}  // namespace qel::shops
