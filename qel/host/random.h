// The game's one random generator.
#pragma once

#include <cstdint>

#include "qel/host/interface.h"

namespace qel {

class Random : public Interface {
 public:
  /// The same seed gives the same draws.
  virtual void seed(std::uint32_t value) = 0;
  /// Both ends included.
  virtual int between(int low, int high) = 0;
};

}  // namespace qel
