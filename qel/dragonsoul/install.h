// Dragon souls and the Wishstone collection.
#pragma once

#include "qel/dragonsoul/export.h"

namespace qel {
class FeatureLayer;
}

namespace qel::dragonsoul {

/// Hands the feature's pages, listeners and hooks to the layer.
QEL_DRAGONSOUL_EXPORT void install(FeatureLayer& layer);

}  // namespace qel::dragonsoul
