/*
 * Adds nothing to the layer; it merely satisfies the common install call.
 */
#include "helltrial/install.h"

namespace qel::helltrial {

void install(FeatureLayer&) {}

}  // namespace qel::helltrial
