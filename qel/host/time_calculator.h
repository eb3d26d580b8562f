// Named count-downs, which outlive pages.
#pragma once

#include <cstdint>
#include <string_view>

#include "qel/host/interface.h"

namespace qel {

class TimeCalculator : public Interface {
 public:
  /// Restarts a count-down that exists. With no seconds to run it exists with none left.
  virtual void createTimeCalcultor(std::string_view key, std::int64_t seconds) = 0;
  /// Stays true when the time has run out.
  virtual bool hasKey(std::string_view key) const = 0;
  /// Whole seconds, never below 0; 0 for an absent key.
  virtual std::int64_t getTimeLeft(std::string_view key) const = 0;
  /// An absent key is ignored.
  virtual void removeTimeCalcultor(std::string_view key) = 0;
};

}  // namespace qel
