// Fields and messages that may be absent.
#pragma once

#include <optional>

namespace qel {

/// A message's optional field: `ifPresent(reply.has_help(), reply.help())`.
template <class Value>
std::optional<Value> ifPresent(bool present, const Value& value) {
  return present ? std::optional(value) : std::nullopt;
}

/// The message, or one whose fields are all absent.
template <class M>
const M& orEmpty(const M* message) {
  return message ? *message : M::default_instance();
}
template <class M>
const M& orEmpty(const std::optional<M>& message) {
  return message ? *message : M::default_instance();
}

}  // namespace qel
