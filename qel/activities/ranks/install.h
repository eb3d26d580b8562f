// The ranking activities.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::activities {

void installRankActivities(FeatureLayer& layer);
void installAdventureRank(FeatureLayer& layer);

// Both are needed together: the level rank page opens the top ten by its page name.
inline void installRanks(FeatureLayer& layer) {
  installRankActivities(layer);
  installAdventureRank(layer);
}

}  // namespace qel::activities
