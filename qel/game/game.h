// What a host links: every feature of the game.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::game {

/// Call once, on a new layer.
void install(FeatureLayer& layer);

}  // namespace qel::game
