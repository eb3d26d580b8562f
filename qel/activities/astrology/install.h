// Astrology: drawing stars, and the rewards for the stars collected.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::activities {

void installAstrologyPage(FeatureLayer& layer);
void installAstrologyRewardPage(FeatureLayer& layer);

inline void installAstrology(FeatureLayer& layer) {
  installAstrologyPage(layer);
  installAstrologyRewardPage(layer);
}

}  // namespace qel::activities
