// The souls that the upgrade page offers to swallow, and those chosen.
#pragma once

#include <algorithm>
#include <string_view>

#include "qel/dragonsoul/souls/souls.h"

namespace qel::dragonsoul {

/// Module state, on which the upgrade page and its batch popup both work.
struct DragonSoulUpgradeVar {
  SoulIds showDragonSoulIds;      ///< In the grid's order.
  SoulIds selectedDragonSoulIds;  ///< In the order chosen, each once.

  bool isSelected(int id) const { return std::ranges::count(selectedDragonSoulIds, id) > 0; }
};

/// The blackboard's flag by which the popup has the page redraw.
inline constexpr std::string_view kUpgradeRefresh = "DragonSoulUpGradeRefresh";

}  // namespace qel::dragonsoul
