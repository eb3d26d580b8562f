// The requests that the host still waits to hear answered.
#pragma once

#include <map>
#include <vector>

namespace qel::fuzz {

/// As the host counts them: a request waits for the reply that bears the next opcode, or for its own failure. A reply
/// of another opcode, late, doubled or invented, answers nothing but its own request.
class AwaitedReplies {
 public:
  void sent(int opcode) { ++waiting_[opcode]; }
  void arrived(int opcode) {
    const auto request = waiting_.find(opcode - 1);
    if (request != waiting_.end() && --request->second == 0) waiting_.erase(request);
  }
  /// One request of that opcode has failed.
  void failed(int request) { arrived(request + 1); }
  /// Every request waiting, one opcode for each, as the host times them out.
  std::vector<int> requests() const {
    std::vector<int> all;
    for (const auto& [opcode, count] : waiting_) all.insert(all.end(), count, opcode);
    return all;
  }
  bool any() const { return !waiting_.empty(); }
  bool waitsFor(int request) const { return waiting_.contains(request); }

 private:
  std::map<int, int> waiting_;  ///< Requests by opcode.
};

}  // namespace qel::fuzz
