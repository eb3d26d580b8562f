// The set-ups of the Hell Trial.
#include "standin/program/setups.h"

namespace qel::standin {

void addHellTrialSetups([[maybe_unused]] Setups& setups) {}

}  // namespace qel::standin
