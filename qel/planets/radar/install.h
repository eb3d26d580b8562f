// The Mirel treasure radar.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::planets {

void installRadarPage(FeatureLayer& layer);
void installRadarNotice(FeatureLayer& layer);

inline void installRadar(FeatureLayer& layer) {
  installRadarPage(layer);
  installRadarNotice(layer);
}

}  // namespace qel::planets
