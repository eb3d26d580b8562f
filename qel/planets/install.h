// Planet plunder and the treasure hunts.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::planets {

/// Hands the feature's pages, listeners and hooks to the layer.
void install(FeatureLayer& layer);

}  // namespace qel::planets
