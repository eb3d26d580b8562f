// Shops, sales and draws.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::shops {

/// Hands the feature's pages, listeners and hooks to the layer.
void install(FeatureLayer& layer);

}  // namespace qel::shops
