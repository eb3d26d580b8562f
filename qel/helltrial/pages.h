// The trial's pages, a file at a time.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::helltrial {

void installHellTrialPage(FeatureLayer& layer);
void installScreens(FeatureLayer& layer);
void installAnimations(FeatureLayer& layer);
void installPopups(FeatureLayer& layer);
void installRankings(FeatureLayer& layer);
void installHandbook(FeatureLayer& layer);

}  // namespace qel::helltrial
