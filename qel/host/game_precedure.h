// The game's course.
#pragma once

#include <cstdint>

#include "qel/host/interface.h"

namespace qel {

class GamePrecedure : public Interface {
 public:
  /// Seconds since the epoch, by the server's clock.
  virtual std::int64_t getServerTime() const = 0;
  /// Return to the loading screen, and run the loading and the login again.
  virtual void enterLoading() = 0;
  virtual void reEnterLoading() = 0;
};

}  // namespace qel
