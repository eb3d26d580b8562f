// The rewards for topping up.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::activities {

void installRechargeFeedback(FeatureLayer& layer);
void installSingleRecharge(FeatureLayer& layer);

inline void installRecharge(FeatureLayer& layer) {
  installRechargeFeedback(layer);
  installSingleRecharge(layer);
}

}  // namespace qel::activities
