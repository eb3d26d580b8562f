#include "platform/ios/AppStore/install.h"

namespace qel::appstore {

void install(FeatureLayer&) {}

}  // namespace qel::appstore
