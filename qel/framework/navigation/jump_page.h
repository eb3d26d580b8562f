// The jump table: sends the player to the place where a task can be done.
#pragma once

#include <string_view>

#include "qel/framework/export.h"
#include "qel/framework/feature_layer.h"

namespace qel {

/// A jump of any other type prepares its page and goes nowhere.
enum class JumpType { ChangePage = 0, PushPage = 1 };

/// Opens the page on the tab, line-up slot or activity type that `id` names. When the named condition fails, shows the
/// failure text ("none" or empty for the usual one), changes nothing and gives false. An unknown condition holds.
QEL_FRAMEWORK_EXPORT bool jumpPage(FeatureLayer& layer, std::string_view pageName, int id, JumpType type,
                                   std::string_view condition = {}, std::string_view failureText = {});

}  // namespace qel
