// The league hall, the worship hall and the upgrade of a building.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::league {

void installDonationHall(FeatureLayer& layer);
void installUpgradePopup(FeatureLayer& layer);
void installWorshipHall(FeatureLayer& layer);
void installWorshipPreview(FeatureLayer& layer);

inline void installBuildings(FeatureLayer& layer) {
  installDonationHall(layer);
  installUpgradePopup(layer);
  installWorshipHall(layer);
  installWorshipPreview(layer);
}

}  // namespace qel::league
