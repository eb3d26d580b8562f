// The turntable and its points shop.
#pragma once

#include "framework/feature_layer.h"

namespace qel::shops {

void installTurnTable(FeatureLayer& layer);

}  // namespace qel::shops
