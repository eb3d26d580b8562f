// The activities: login and growth rewards, naming, rankings, recharge rewards, astrology, month cards and contests.
#pragma once

namespace qel {
class FeatureLayer;
}

namespace qel::activities {

/// Hands the feature's pages, listeners and hooks to the layer.
void install(FeatureLayer& layer);

}  // namespace qel::activities
