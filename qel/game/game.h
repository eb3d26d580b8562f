// What a host links: every feature of the game.
#pragma once

#include "qel/framework/feature_layer.h"
#include "qel/game/export.h"

namespace qel::game {

/// Call once, on a new layer.
QEL_GAME_EXPORT void install(FeatureLayer& layer);

}  // namespace qel::game
