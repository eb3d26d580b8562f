// The activities: login and growth rewards, naming, rankings, recharge rewards, astrology, month cards and contests.
#pragma once

#include "qel/activities/export.h"

namespace qel {
class FeatureLayer;
}

namespace qel::activities {

/// Hands the feature's pages, listeners and hooks to the layer.
QEL_ACTIVITIES_EXPORT void install(FeatureLayer& layer);

}  // namespace qel::activities
