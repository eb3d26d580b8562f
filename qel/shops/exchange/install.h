// The super exchange.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::shops {

void installSuperExchange(FeatureLayer& layer);

}  // namespace qel::shops
