// The league dungeon and the auction of its spoils.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::league {

void installDungeonPage(FeatureLayer& layer);
void installDungeonConfirmations(FeatureLayer& layer);
void installDungeonReports(FeatureLayer& layer);
void installSpoilsBidPopup(FeatureLayer& layer);

}  // namespace qel::league
