// Finding a league, applying to it and founding one.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::league {

void installDirectoryPages(FeatureLayer& layer);
void installCreatePage(FeatureLayer& layer);

inline void installJoining(FeatureLayer& layer) {
  installDirectoryPages(layer);
  installCreatePage(layer);
}

}  // namespace qel::league
