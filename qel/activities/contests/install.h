// The contests: the tournament against other players, and the warrior challenge against the server's stages.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::activities {

void installTournamentPage(FeatureLayer& layer);
void installTournamentPopups(FeatureLayer& layer);
void installWarriorChallenge(FeatureLayer& layer);
void installWarriorDialog(FeatureLayer& layer);

inline void installContests(FeatureLayer& layer) {
  installTournamentPage(layer);
  installTournamentPopups(layer);
  installWarriorChallenge(layer);
  installWarriorDialog(layer);
}

}  // namespace qel::activities
