// The treasure hunt and its popups.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::planets {

// Defines the hunt's page and popups on a feature layer. installHunt runs the four installers in
// turn, so a further popup needs its call there.
void installSeekingTreasurePage(FeatureLayer& layer);
void installSeekPopups(FeatureLayer& layer);
void installAwardPoolPopup(FeatureLayer& layer);
void installScoreBoxPopup(FeatureLayer& layer);

inline void installHunt(FeatureLayer& layer) {
  installSeekingTreasurePage(layer);
  installSeekPopups(layer);
  installAwardPoolPopup(layer);
  installScoreBoxPopup(layer);
}

}  // namespace qel::planets
