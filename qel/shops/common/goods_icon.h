// The goods of a shop's row: its icon in the frame "mFace", the badge "mQuality" and the count "mItemNum".
#pragma once

#include <optional>
#include <string_view>

#include "qel/framework/page/services.h"

namespace qel::shops {

/// Gives the goods' display record. Without goods that the catalogue knows, it empties the frame and gives nothing.
inline std::optional<ResInfo> drawGoodsIcon(const Services& services, const View& row, std::string_view icon,
                                            const std::optional<RewardRecord>& goods) {
  auto item = goods ? services.rewards().findItem(*goods) : std::nullopt;
  row.setVisible({icon, "mQuality"}, item.has_value());
  row.setText("mItemNum", item ? numbered("x", goods->count) : "");
  if (item) {
    row.setIcon("mFace", icon, *item);
    row.setImage("mQuality", services.host().resources.getQualityImageFile(item->quality));
  } else {
    row.resetToLayout({"mFace"});
  }
  return item;
}

}  // namespace qel::shops
