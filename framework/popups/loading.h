// The loading popup, "CommonLoadingPage": a bar that fills over the frames that the host names in "FrameLoadingFrame".
#pragma once

#include "framework/feature_layer.h"

namespace qel {

void installCommonLoadingPage(FeatureLayer& layer);

}  // namespace qel
