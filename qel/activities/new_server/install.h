// The offers of a server's first days, and the first-recharge gift.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::activities {

void installNewServerGiantAward(FeatureLayer& layer);
void installOpenServicePrivilegePage(FeatureLayer& layer);
void installReward1stGiftPage(FeatureLayer& layer);

inline void installNewServer(FeatureLayer& layer) {
  installNewServerGiantAward(layer);
  installOpenServicePrivilegePage(layer);
  installReward1stGiftPage(layer);
}

}  // namespace qel::activities
