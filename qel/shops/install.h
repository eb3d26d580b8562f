// Shops, sales and draws.
#pragma once

#include "qel/shops/export.h"

namespace qel {
class FeatureLayer;
}

namespace qel::shops {

/// Hands the feature's pages, listeners and hooks to the layer.
QEL_SHOPS_EXPORT void install(FeatureLayer& layer);

}  // namespace qel::shops
