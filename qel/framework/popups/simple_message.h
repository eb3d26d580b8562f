// The simple message popup, "SimpleMessagePage": a message that reports its answer to a callback.
#pragma once

#include <functional>
#include <string>

namespace qel {

/// Its parameters, as module state. They last until the first press.
struct SimpleMessagePage {
  std::string mMessageTex;  ///< A text key.
  std::function<void(bool confirmed)> mMessageCallBack;
};

}  // namespace qel
