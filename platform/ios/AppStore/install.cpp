/*
 * Passes the caller's layer to the task logic's installer, then to the task page's.
 */
#include "platform/ios/AppStore/install.h"

#include "platform/ios/AppStore/task_state.h"
#include "platform/ios/AppStore/task_system_page.h"

namespace qel::appstore {

void install(FeatureLayer& layer) {
  installTaskLogic(layer);
  installTaskSystemPage(layer);
}

}  // namespace qel::appstore
