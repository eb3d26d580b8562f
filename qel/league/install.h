// The League: the game's guilds.
#pragma once

#include "qel/league/export.h"

namespace qel {
class FeatureLayer;
}

namespace qel::league {

/// Hands the feature's pages, listeners and hooks to the layer.
QEL_LEAGUE_EXPORT void install(FeatureLayer& layer);

}  // namespace qel::league
