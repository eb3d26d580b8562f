// The time-limited card draw and its result popup.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::shops {

void installTimeCardsPage(FeatureLayer& layer);
void installRecruitResult(FeatureLayer& layer);

inline void installCardDraw(FeatureLayer& layer) {
  installTimeCardsPage(layer);
  installRecruitResult(layer);
}

}  // namespace qel::shops
