#include "shops/install.h"

namespace qel::shops {

void install(FeatureLayer&) {}

}  // namespace qel::shops
