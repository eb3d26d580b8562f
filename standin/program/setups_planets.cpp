// The set-ups of planet plunder and the treasure hunts.
#include "standin/program/setups.h"

namespace qel::standin {

void addPlanetsSetups([[maybe_unused]] Setups& setups) {}

}  // namespace qel::standin
