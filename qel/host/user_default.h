// Texts kept on the device.
#pragma once

#include <string>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

class UserDefault : public Interface {
 public:
  /// Empty for a key that was never written.
  virtual std::string getString(std::string_view key) const = 0;
  virtual void setString(std::string_view key, std::string_view text) = 0;
  /// What was written reaches the device.
  virtual void flush() = 0;
};

}  // namespace qel
