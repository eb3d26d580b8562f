// The base of everything that a host implements.
#pragma once

namespace qel {

/// Used by reference only: never copied, and destroyed through its base.
class Interface {
 public:
  Interface() = default;
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;
  virtual ~Interface() = default;
};

}  // namespace qel
