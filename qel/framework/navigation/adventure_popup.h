// The activity list, "AdventurePopupPage": the menu of the activities on offer.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel {

void installAdventurePopupPage(FeatureLayer& layer);

}  // namespace qel
