// The league dungeon and the auction of its spoils.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::league {

void installDungeonPage(FeatureLayer& layer);
void installDungeonConfirmations(FeatureLayer& layer);
void installDungeonReports(FeatureLayer& layer);
void installSpoilsBidPopup(FeatureLayer& layer);

inline void installDungeon(FeatureLayer& layer) {
  installDungeonPage(layer);
  installDungeonConfirmations(layer);
  installDungeonReports(layer);
  installSpoilsBidPopup(layer);
}

}  // namespace qel::league
