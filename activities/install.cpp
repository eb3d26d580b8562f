#include "activities/install.h"

#include "activities/growth/install.h"
#include "activities/login/install.h"
#include "activities/naming/install.h"
#include "activities/new_server/install.h"

namespace qel::activities {

void install(FeatureLayer& layer) {
  installLogin(layer);
  installGrowth(layer);
  installNewServer(layer);
  installNaming(layer);
}

}  // namespace qel::activities
