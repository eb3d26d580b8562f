// The opcode catalogue: the names that the host, the feature layer and the game server share.
// It is a reference. Pages state the numbers that they use themselves, some under names that it lacks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "qel/protocol/export.h"

namespace qel::protocol::OP_pb {

/// One name of the catalogue. Its place in the list says nothing about its number.
struct Opcode {
  std::string_view name;
  /// Absent where only the server knows the number.
  std::optional<std::int32_t> number = std::nullopt;
  /// Present where two pages number the name differently: the single recharge-feedback page's or the tournament rank
  /// page's number, `number` being the recharge-feedback page's or the tournament page's.
  std::optional<std::int32_t> secondNumber = std::nullopt;
};

/// Every name, in the protocol's order.
QEL_PROTOCOL_EXPORT extern const std::span<const Opcode> CODE;

/// The entry of exactly that name, or null.
[[nodiscard]] QEL_PROTOCOL_EXPORT const Opcode* findByName(std::string_view name);

/// The entry that has the number as its first or second, or null. No two entries share a number.
[[nodiscard]] QEL_PROTOCOL_EXPORT const Opcode* findByNumber(std::int32_t number);

}  // namespace qel::protocol::OP_pb
