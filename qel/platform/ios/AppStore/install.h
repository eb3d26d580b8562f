// The pages of the App Store build: the tasks.
#pragma once

#include "qel/platform/ios/AppStore/export.h"

namespace qel {
class FeatureLayer;
}

namespace qel::appstore {

/// Hands the feature's pages, listeners and hooks to the layer.
QEL_APPSTORE_EXPORT void install(FeatureLayer& layer);

}  // namespace qel::appstore
