// The task page.
#pragma once

#include "framework/feature_layer.h"

namespace qel::appstore {

void installTaskSystemPage(FeatureLayer& layer);

}  // namespace qel::appstore
