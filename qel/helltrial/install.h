// The Hell Trial.
#pragma once

#include "qel/helltrial/export.h"

namespace qel {
class FeatureLayer;
}

namespace qel::helltrial {

/// Hands the feature's pages, listeners and hooks to the layer.
QEL_HELLTRIAL_EXPORT void install(FeatureLayer& layer);

}  // namespace qel::helltrial
