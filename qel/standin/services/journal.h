// Lines recorded for tests to read.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace qel::standin {

template <class Line>
class Record {
 public:
  /// When nobody takes them, the oldest lines make room.
  void add(Line line) {
    if (lines_.size() == kLimit) lines_.erase(lines_.begin(), lines_.begin() + kLimit / 2);
    lines_.push_back(std::move(line));
  }
  /// Hands over the lines added since the last call, oldest first.
  std::vector<Line> take() { return std::exchange(lines_, {}); }

 private:
  static constexpr std::size_t kLimit = 100'000;

  std::vector<Line> lines_;
};

using Journal = Record<std::string>;

}  // namespace qel::standin
