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

/// A share as a bar, a scale or a fill shows it: from 0 to 1, whatever numbers it came from, and 0 for one that is not
/// a number. A share outside would draw a mirrored or an absurd bar.
constexpr float barShare(double share) { return share > 0 ? static_cast<float>(std::min(share, 1.0)) : 0; }

/// How full a bar is, from 0 to 1. One that needs nothing is full.
constexpr float fractionOf(std::int64_t part, std::int64_t whole) {
  return whole == 0 ? 1 : barShare(static_cast<double>(part) / static_cast<double>(whole));
}

}  // namespace qel
