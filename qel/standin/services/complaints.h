// What the stand-in holds against a feature: misuse that a real host would punish or silently ignore.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "qel/standin/export.h"

namespace qel::standin {

class QEL_STANDIN_EXPORT Complaints {
 public:
  /// A complaint that is already waiting is not recorded again, so a fault in every frame stays one line.
  void add(std::string complaint) {
    if (std::ranges::find(waiting_, complaint) == waiting_.end()) waiting_.push_back(std::move(complaint));
  }
  [[nodiscard]] bool empty() const { return waiting_.empty(); }
  /// Hands over the complaints made since the last call, oldest first.
  std::vector<std::string> take() { return std::exchange(waiting_, {}); }

 private:
  std::vector<std::string> waiting_;
};

}  // namespace qel::standin
