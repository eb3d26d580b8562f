// Values and messages that a server or a player should never send.
#pragma once

#include <cstdint>
#include <string>

#include <google/protobuf/message.h>

#include "tests/fuzz/chance.h"

namespace qel::fuzz {

std::int64_t hostileNumber(Chance& chance);
std::string hostileText(Chance& chance);

/// Clears, overwrites or multiplies about one field in `rarity`, at every depth.
void spoil(google::protobuf::Message& message, Chance& chance, int rarity);

}  // namespace qel::fuzz
