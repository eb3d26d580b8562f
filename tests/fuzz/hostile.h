// Values and messages that a server or a player should never send.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <google/protobuf/message.h>

#include "tests/fuzz/chance.h"

namespace qel::fuzz {

/// The very long lists and texts that may still come. They are slow to build and to read, so a game meets only a few.
struct Excess {
  int lists = 0;  ///< Of `kHugeList` rows.
  int texts = 0;  ///< Of `kHugeText` bytes.
};

inline constexpr int kHugeList = 100'000;
inline constexpr std::size_t kHugeText = std::size_t{1} << 20;

std::int64_t hostileNumber(Chance& chance);
/// Now and then one of the excess, which it then counts off.
std::string hostileText(Chance& chance, Excess* excess = nullptr);

/// Clears, overwrites or multiplies about one field in `rarity`, at every depth.
void spoil(google::protobuf::Message& message, Chance& chance, int rarity, Excess* excess = nullptr);

}  // namespace qel::fuzz
