// The device's clock and time zone.
#pragma once

#include <cstdint>

#include "qel/host/interface.h"

namespace qel {

struct LocalTime {
  int year = 1970;
  int month = 1;  ///< From 1.
  int day = 1;    ///< From 1.
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock : public Interface {
 public:
  /// Seconds since the epoch.
  virtual std::int64_t now() const = 0;
  /// Answers for any number of seconds.
  virtual LocalTime localTime(std::int64_t seconds) const = 0;
};

}  // namespace qel
