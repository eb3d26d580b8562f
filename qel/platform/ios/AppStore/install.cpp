/*
 * Installs the task tables, push listener and reward appliers, then the page.
 */
#include "qel/platform/ios/AppStore/install.h"

#include "qel/platform/ios/AppStore/pages.h"

namespace qel::appstore {

void install(FeatureLayer& layer) {
  installTaskLogic(layer);
  installTaskSystemPage(layer);
}

}  // namespace qel::appstore
