// The login and check-in rewards.
#pragma once

#include "framework/feature_layer.h"

namespace qel::activities {

void installAccumulationLogin(FeatureLayer& layer);

inline void installLogin(FeatureLayer& layer) { installAccumulationLogin(layer); }

}  // namespace qel::activities
