// The text table.
#pragma once

#include <string>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

class Language : public Interface {
 public:
  /// The text of an "@" key. Anything that the table lacks comes back unchanged.
  virtual std::string getString(std::string_view key) = 0;
};

}  // namespace qel
