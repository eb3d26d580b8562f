// The requests that the host still waits to hear answered.
#pragma once

#include <map>

namespace qel::fuzz {

/// As the host counts them: a request waits for the reply that bears the next opcode, or for a failure, which ends
/// every request. A reply of another opcode, late, doubled or invented, answers nothing but its own request.
class AwaitedReplies {
 public:
  void sent(int opcode) { ++waiting_[opcode]; }
  void arrived(int opcode) {
    const auto request = waiting_.find(opcode - 1);
    if (request != waiting_.end() && --request->second == 0) waiting_.erase(request);
  }
  void failed() { waiting_.clear(); }
  bool any() const { return !waiting_.empty(); }
  bool waitsFor(int request) const { return waiting_.contains(request); }

 private:
  std::map<int, int> waiting_;  ///< Requests by opcode.
};

}  // namespace qel::fuzz
