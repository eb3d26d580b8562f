// The time-limited card draw and its result popup.
#pragma once

#include "framework/feature_layer.h"

namespace qel::shops {

void installCardDraw(FeatureLayer& layer);

}  // namespace qel::shops
