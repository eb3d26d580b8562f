#include "dragonsoul/install.h"

namespace qel::dragonsoul {

void install(FeatureLayer&) {}

}  // namespace qel::dragonsoul
