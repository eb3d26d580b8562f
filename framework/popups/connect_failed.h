// The connection-lost popup, "ConnectFailedPage", which the host opens.
#pragma once

#include "framework/feature_layer.h"

namespace qel {

void installConnectFailedPage(FeatureLayer& layer);

}  // namespace qel
