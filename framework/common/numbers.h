// Arithmetic that outside numbers cannot overflow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qel {

/// The nearest `int`.
constexpr int saturated(std::int64_t number) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

/// The nearest number that can be multiplied by `factor`, which is above 0.
constexpr std::int64_t boundedFor(std::int64_t number, int factor) {
  const std::int64_t limit = std::numeric_limits<std::int64_t>::max() / factor;
  return std::clamp(number, -limit, limit);
}

/// How full a bar is, from 0 to 1. One that needs nothing is full.
constexpr float fractionOf(int part, int whole) {
  return whole == 0 ? 1 : std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.F, 1.F);
}

}  // namespace qel
