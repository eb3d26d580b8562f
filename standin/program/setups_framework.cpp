// The set-ups of the common popups.
#include "standin/program/setups.h"

namespace qel::standin {

void addFrameworkSetups([[maybe_unused]] Setups& setups) {}

}  // namespace qel::standin
