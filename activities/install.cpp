#include "activities/install.h"

namespace qel::activities {

void install(FeatureLayer&) {}

}  // namespace qel::activities
