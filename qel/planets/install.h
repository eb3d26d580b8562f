// Planet plunder and the treasure hunts.
#pragma once

#include "qel/planets/export.h"

namespace qel {
class FeatureLayer;
}

namespace qel::planets {

/// Hands the feature's pages, listeners and hooks to the layer.
QEL_PLANETS_EXPORT void install(FeatureLayer& layer);

}  // namespace qel::planets
