// What the layer does about game messages whatever page is open.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel {

/// Turns a change to an activity's page into a jump to the hub, and passes the League's contribution on.
void installListenMessage(FeatureLayer& layer);

}  // namespace qel
