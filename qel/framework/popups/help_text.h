// The help text format: "Rules_Claim once a day#Rewards_Sent by mail".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/export.h"

namespace qel {

struct HelpRow {
  std::string title;  ///< Carried, but not drawn.
  std::string content;

  bool operator==(const HelpRow&) const = default;
};

using HelpRows = std::vector<HelpRow>;

/// One row for every item, an empty one too. An item without "_" is all content; a third field is dropped.
QEL_FRAMEWORK_EXPORT HelpRows parseHelpText(std::string_view helpText);

}  // namespace qel
