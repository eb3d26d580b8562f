// The group buy and the limited purchase.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::shops {

void installSales(FeatureLayer& layer);

}  // namespace qel::shops
