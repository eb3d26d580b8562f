// Dragon souls and the Wishstone collection.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::dragonsoul {

/// Hands the feature's pages, listeners and hooks to the layer.
void install(FeatureLayer& layer);

}  // namespace qel::dragonsoul
