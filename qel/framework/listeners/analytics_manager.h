// Counts the presses of the buttons that "AnalyticsButtonConfig.txt" lists.
#pragma once

#include <string_view>

#include "qel/framework/feature_layer.h"

namespace qel {

/// Logs the event "<description>_tag:<tag>".
void AnalyticsByDescriptionAndTag(const Host& host, std::string_view description, int tag);

/// Reads the table and starts listening.
void installAnalyticsManager(FeatureLayer& layer);

}  // namespace qel
