// The pages of the App Store build: the tasks.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::appstore {

/// Hands the feature's pages, listeners and hooks to the layer.
void install(FeatureLayer& layer);

}  // namespace qel::appstore
