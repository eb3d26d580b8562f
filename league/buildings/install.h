// The league hall, the worship hall and the upgrade of a building.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::league {

void installDonationHall(FeatureLayer& layer);
void installUpgradePopup(FeatureLayer& layer);
void installWorshipHall(FeatureLayer& layer);
void installWorshipPreview(FeatureLayer& layer);

}  // namespace qel::league
