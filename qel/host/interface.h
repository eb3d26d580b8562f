// The base of everything that a host implements. Some names of these interfaces are misspelt on purpose, `sendPakcet`,
// `VaribleManager`, `regisiterMessageHandler`, `getItemDate` among them: they are the interface's own, which a host
// implements and calls as they are spelt (docs/host.md#names).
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
