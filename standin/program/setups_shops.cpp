// The set-ups of the shops.
#include "standin/program/setups.h"

namespace qel::standin {

void addShopsSetups([[maybe_unused]] Setups& setups) {}

}  // namespace qel::standin
