// The log output.
#pragma once

#include <string_view>

#include "qel/host/interface.h"

namespace qel {

class Log : public Interface {
 public:
  virtual void write(std::string_view line) = 0;
  /// A defect of the feature layer that it has contained, such as an exception out of a handler.
  virtual void fault(std::string_view line) = 0;
};

}  // namespace qel
