// The shop's navigation, and its tab of VIP gifts.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::shops {

void installMarketNav(FeatureLayer& layer);
void installVipGifts(FeatureLayer& layer);

inline void installMarket(FeatureLayer& layer) {
  installMarketNav(layer);
  installVipGifts(layer);
}

}  // namespace qel::shops
