// The Mirel treasure radar.
#pragma once

#include "framework/feature_layer.h"

namespace qel::planets {

void installRadar(FeatureLayer& layer);

}  // namespace qel::planets
