#include "activities/install.h"

#include "activities/login/install.h"

namespace qel::activities {

void install(FeatureLayer& layer) { installLogin(layer); }

}  // namespace qel::activities
