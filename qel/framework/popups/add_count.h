// The quantity picker, "AddCountPage".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qel {

/// Its parameters and its count, as module state. `CommonPopups` replaces it whole and opens the picker.
struct AddCountState {
  static constexpr int kDefaultStep = 10;

  int curNum = 0;  ///< Starts at 1 even below the minimum, and at 0 when there is nothing to pick.
  int minNum = 0;
  int maxNum = 0;
  int step = kDefaultStep;
  std::string title;
  std::string notice;
  std::function<void(int count)> callback;

  bool canAdd(int amount) const { return std::int64_t{curNum} + amount <= maxNum; }
  bool canReduce(int amount) const { return std::int64_t{curNum} - amount >= minNum; }
};

}  // namespace qel
