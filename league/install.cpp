#include "league/install.h"

namespace qel::league {

void install(FeatureLayer&) {}

}  // namespace qel::league
