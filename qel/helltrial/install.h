// The Hell Trial.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::helltrial {

/// Hands the feature's pages, listeners and hooks to the layer.
void install(FeatureLayer& layer);

}  // namespace qel::helltrial
