// The set-ups of the dragon souls.
#include "standin/program/setups.h"

namespace qel::standin {

void addDragonSoulSetups([[maybe_unused]] Setups& setups) {}

}  // namespace qel::standin
