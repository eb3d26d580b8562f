// The tasks' logic and their page, a file at a time.
#pragma once

#include "qel/framework/feature_layer.h"

namespace qel::appstore {

/// Reads the task tables, listens for the server's push and fills `DropManager`.
void installTaskLogic(FeatureLayer& layer);
void installTaskSystemPage(FeatureLayer& layer);

}  // namespace qel::appstore
