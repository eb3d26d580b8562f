// The way into the League, and its home page.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::league {

void installEntry(FeatureLayer& layer);
void installHomePage(FeatureLayer& layer);

inline void installHome(FeatureLayer& layer) {
  installEntry(layer);
  installHomePage(layer);
}

}  // namespace qel::league
