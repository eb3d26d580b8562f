// The rewards that unlock with the player's level.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::activities {

void installLevelUpRewardPage(FeatureLayer& layer);
void installGrowthRewardPage(FeatureLayer& layer);

inline void installGrowth(FeatureLayer& layer) {
  installLevelUpRewardPage(layer);
  installGrowthRewardPage(layer);
}

}  // namespace qel::activities
