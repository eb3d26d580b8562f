// The set-ups of the League.
#include "standin/program/setups.h"

namespace qel::standin {

void addLeagueSetups([[maybe_unused]] Setups& setups) {}

}  // namespace qel::standin
