// Naming a new player, and renaming.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::activities {

void installNaming(FeatureLayer& layer);

}  // namespace qel::activities
