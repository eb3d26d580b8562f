// Known items as a layout or a text shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "qel/framework/page/view.h"

namespace qel {

/// Shows "<prefix>Node<slot>" with the item's icon in its frame, or hides it and gives false. The slot's name and count
/// are the caller's to draw.
inline bool drawRewardSlot(const View& view, int slot, const std::optional<ResInfo>& item,
                           std::string_view prefix = "mReward") {
  const auto variable = [&](std::string_view kind) { return fmt::format("{}{}{}", prefix, kind, slot); };
  view.setVisible(variable("Node"), item.has_value());
  if (item) view.setIcon(variable("Quality"), variable("Icon"), *item);
  return item.has_value();
}

/// "name*2,name*5", where `times` is '*'.
inline std::string itemsText(const std::vector<ResInfo>& items, char times) {
  std::string text;
  for (const ResInfo& item : items)
    text += fmt::format("{}{}{}{}", text.empty() ? "" : ",", item.name, times, item.count);
  return text;
}

}  // namespace qel
