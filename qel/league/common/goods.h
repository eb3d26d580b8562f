// The goods on a row of the shop or of an auction.
#pragma once

#include <optional>
#include <string_view>

#include "qel/framework/page/view.h"

namespace qel::league {

/// Goods that the catalogue does not know leave frame and name as laid out, whatever the row's view showed before.
inline void drawGoods(const View& row, const std::optional<ResInfo>& goods, std::string_view nameLabel = {}) {
  row.setIconOrReset("mFrame", "mProp", goods);
  if (nameLabel.empty()) return;
  goods ? row.setText(nameLabel, goods->name) : row.resetToLayout({nameLabel});
}

/// The three buttons of an auction row: bid, or else raise and give up.
inline void showBidButtons(const View& row, bool hasBid) {
  row.setVisible("mAuctionBtnNode", !hasBid);
  row.setVisible({"mMarkUpBtnNode", "mAbandonPatBtnNode"}, hasBid);
}

}  // namespace qel::league
