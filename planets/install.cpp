#include "planets/install.h"

namespace qel::planets {

void install(FeatureLayer&) {}

}  // namespace qel::planets
