// Seeded choices that are the same on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>

namespace qel::fuzz {

class Chance {
 public:
  explicit Chance(std::uint64_t seed) : engine_(seed) {}

  /// From 0 to `count` - 1.
  int below(std::size_t count) { return static_cast<int>(engine_() % count); }
  bool oneIn(int count) { return below(count) == 0; }
  /// The range must not be empty.
  template <class Range>
  const auto& pick(const Range& range) {
    return *std::next(std::begin(range), below(std::size(range)));
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace qel::fuzz
