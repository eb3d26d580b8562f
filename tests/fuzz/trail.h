// The monkey's last steps, told even when the process dies.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace qel::fuzz {

/// While it lives, a crash, a sanitizer's report or a step that hangs prints it. One at a time.
class Trail {
 public:
  explicit Trail(std::uint64_t seed);
  Trail(const Trail&) = delete;
  Trail& operator=(const Trail&) = delete;
  ~Trail();

  /// Before the step is taken. It restarts the watchdog.
  void add(std::string step);
  std::string describe() const;

 private:
  std::uint64_t seed_;
  std::deque<std::string> steps_;
};

}  // namespace qel::fuzz
