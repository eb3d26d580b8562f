// The League: the game's guilds.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::league {

/// Hands the feature's pages, listeners and hooks to the layer.
void install(FeatureLayer& layer);

}  // namespace qel::league
