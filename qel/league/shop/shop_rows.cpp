/*
 * Paints one row of the league shop, either a good to exchange or a treasure under auction. What
 * is offered comes from the server's item; the level it needs comes from the config row at the
 * same position. Nodes that are set only in some cases are first put back to the layout, since a
 * row's view may have shown another item. The level lock is drawn last and overrides the buttons
 * and prices set before it.
 */
#include "qel/league/shop/shop_rows.h"

#include "qel/framework/common/lookup.h"
#include "qel/league/common/goods.h"

namespace qel::league {
namespace {

constexpr int kNoBid = -1;
/// Settings, by a good's `type` from 1.
constexpr std::string_view kCurrencyIcons[] = {"SmallIcon_SilverCoins", "SmallIcon_GoldCoins",
                                               "LeagueIcon_ContributionCoins"};

}  // namespace

void ShopRowPainter::draw(const Good& good) const {
  log("Z#:create one cell!");
  drawGoods(row_, rewards().findItem({good.itemtype(), good.itemid(), 1}), "mLeagueName");
  row_.resetToLayout({"mSubNode", "mSubNum"});
  // The third part is the count, so "1_205_10" shows 10. With no config row, or with fewer parts,
  // the node stays as laid out.
  if (const auto parts = Split(config_ ? std::string_view(config_->GoodsId) : "", "_"); parts.size() >= 3) {
    row_.setVisible("mSubNode", true);
    row_.setText("mSubNum", parts[2]);
  }
  // Type 1 is the first icon. Type 0 gives position -1, which has no element, and the picture
  // returns to the layout. Subtracting in 64 bits keeps the smallest int from overflowing.
  if (const auto* icon = elementAt(kCurrencyIcons, std::int64_t{good.type()} - 1)) {
    row_.setImage("mConsumption", setting(*icon));
    row_.setScale("mConsumption", 1);
  } else {
    row_.resetToLayout({"mConsumption"});
  }
  row_.setText("mShowPropInfoNum", good.value());
  row_.setText("mExchangeNum", good.exchangenumber());
  if (row_.label("mExchangeNum")) row_.setEnabled("mExchange", good.exchangenumber() > 0);

  const auto lacking = lackingLevel();
  row_.setVisible("mShopLevelLimit", lacking.has_value());
  if (lacking && row_.label("mShopLevelLimit")) {
    row_.setText("mShopLevelLimit", text("@ShopLevelLimit", *lacking));
    // Overrides the line above that enabled the button by the remaining count.
    row_.setEnabled("mExchange", false);
  }
}

void ShopRowPainter::draw(const Treasure& treasure, bool auctionRuns) const {
  log("Z#:create one cell!");
  row_.resetToLayout({"mAllBtnNode", "mAuctionBtnNode", "mMarkUpBtnNode", "mAbandonPatBtnNode", "mPriceHistoryNode",
                      "mPriceHistory", "mDealPriceNode", "mTreasureShopPrice", "mTreasureShopLevelLimitNode"});
  drawGoods(row_, rewards().findItem({treasure.itemtype(), treasure.itemid(), 1}));
  row_.setText("mAuctionFractionNum", treasure.itemnumber());
  row_.setText("mAuctionNum", treasure.popsize());
  row_.setText("mPriceHistory", text("@PriceHistory", treasure.history()));
  drawBidState(treasure.bid(), auctionRuns);
  // Has to follow drawBidState, which may just have shown some of these nodes.
  if (const auto lacking = lackingLevel()) {
    row_.setVisible({"mPriceHistory", "mAllBtnNode", "mDealPriceNode", "mTreasureShopPrice", "mAuctionBtnNode"}, false);
    row_.setVisible("mTreasureShopLevelLimitNode", true);
    row_.setText("mTreasureShopLevelLimit", text("@TreasureShopLevelLimit", *lacking));
  }
}

void ShopRowPainter::drawBidState(int bid, bool auctionRuns) const {
  const bool hasBid = bid != kNoBid;
  // While the auction runs, a bid of the member's own goes to its own label; otherwise the number
  // goes to the deal price.
  row_.setText(auctionRuns && hasBid ? "mMyPriceNum" : "mDealPriceNum", bid);
  if (!auctionRuns) {
    row_.setVisible("mAllBtnNode", false);
    row_.setVisible("mDealPriceNode", true);
  } else if (row_.node("mAbandonPatBtnNode") && row_.node("mMarkUpBtnNode") && row_.node("mPriceHistoryNode") &&
             row_.node("mAuctionBtnNode")) {
    showBidButtons(row_, hasBid);
    row_.setVisible("mPriceHistoryNode", hasBid);
  }
}

std::optional<int> ShopRowPainter::lackingLevel() const {
  // An empty Level compares as less than any number and so locks nothing. Level 5 locks a shop of
  // level 4 and returns 5, but not a shop of level 5.
  return config_ && config_->Level > shopLevel_ ? config_->Level : std::nullopt;
}

}  // namespace qel::league
