// How the league's count-downs read.
#pragma once

#include <cstdint>
#include <string>

#include <fmt/core.h>

namespace qel::league {

/// "25:01:01": the hours are not split into days.
inline std::string clockText(std::int64_t seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace qel::league
