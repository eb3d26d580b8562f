// Random player names.
#pragma once

#include <string>

#include "qel/host/host.h"

namespace qel::activities {

/// An adjective and a given name that fit the player's sex: five to seven characters. Seeds the game's generator from
/// the clock, so two calls within one second give the same name.
std::string getRandomName(const Host& host);

}  // namespace qel::activities
