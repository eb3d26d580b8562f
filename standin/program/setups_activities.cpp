// The set-ups of the activities.
#include "standin/program/setups.h"

namespace qel::standin {

void addActivitiesSetups([[maybe_unused]] Setups& setups) {}

}  // namespace qel::standin
