// A seeded player and server that do everything wrong.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "qel/standin/driver/driver.h"
#include "qel/standin/services/sample.h"
#include "tests/fuzz/awaited.h"

namespace qel::fuzz {

inline constexpr int kStepsPerSeed = 500;

/// What went wrong, the seed and the last steps.
struct MonkeyError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays a fresh game: the start of the tour that the seed picks, then `kStepsPerSeed` random steps. Gives the pages
/// made. Throws `MonkeyError` on an exception in the layer, on any complaint of the stand-in but the few that hostile
/// replies may rightly cause (endless messages and absurd sizes, positions and scales among the rest), on a change to
/// the player's state by bytes that do not decode, and on a frozen screen: the touch blocker up for five seconds with
/// nothing moving and no request waiting. A crash or a hang ends the process.
standin::PageNames playMonkey(const standin::Sample& sample, std::uint64_t seed);

/// Blocked, with nothing on the screen that will end, no request waiting for its answer and no answer or failure on
/// its way that the harsh host holds: a screen that the player sees frozen once it stays so.
bool isStill(standin::Driver& game, const AwaitedReplies& awaited);

/// The declared opcodes to which an open page is subscribed.
std::vector<int> opcodesHeard(standin::Driver& driver);

}  // namespace qel::fuzz
