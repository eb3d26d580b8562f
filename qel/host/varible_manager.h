// The settings table.
#pragma once

#include <string>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

class VaribleManager : public Interface {
 public:
  /// Empty when there is no such setting.
  virtual std::string getSetting(std::string_view key) = 0;
};

}  // namespace qel
