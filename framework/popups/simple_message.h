// The simple message popup, "SimpleMessagePage": a message that reports its answer to a callback.
#pragma once

#include <functional>
#include <string>

#include "framework/feature_layer.h"

namespace qel {

/// Its parameters, as module state. They last until the first press.
struct SimpleMessagePage {
  std::string mMessageTex;  ///< A text key.
  std::function<void(bool confirmed)> mMessageCallBack;
};

void installSimpleMessagePage(FeatureLayer& layer);

}  // namespace qel
