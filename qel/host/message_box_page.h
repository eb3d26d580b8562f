// Notices that show for a moment. Neither call waits.
#pragma once

#include <optional>
#include <string_view>

#include "qel/host/geometry.h"
#include "qel/host/interface.h"

namespace qel {

class MessageBoxPage : public Interface {
 public:
  /// A finished text, or an "@" key.
  virtual void Msg_Box(std::string_view text, std::optional<Color3B> color = std::nullopt) = 0;
  virtual void Msg_Box_Lan(std::string_view key) = 0;
};

}  // namespace qel
