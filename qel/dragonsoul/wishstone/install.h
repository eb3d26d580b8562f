// The Wishstone collection: the whole server gathers credit towards seven orbs.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::dragonsoul {

void installWishstoneCollected(FeatureLayer& layer);
void installWishstoneRanking(FeatureLayer& layer);

inline void installWishstone(FeatureLayer& layer) {
  installWishstoneCollected(layer);
  installWishstoneRanking(layer);
}

}  // namespace qel::dragonsoul
