// The two sales: the group buy sells one unit at a time, the limited purchase as many as the player picks.
#include <algorithm>

#include "qel/shops/sales/install.h"
#include "qel/shops/sales/sale_page.h"

namespace qel::shops {
namespace {

// Gives two pages what a shared sale page leaves open: their style, the figure in the count line
// and what the reward button does. The group buy shows the number of players the server reported
// and buys one unit at once. The limited purchase shows what the player may still buy and first
// asks for a quantity. Both end in `sendRewardHandle`.
constexpr SaleStyle kGroupBuy{.adventureId = 15,
                              .layout = "SuperGroupBuyingPage.ptxi",
                              .helpSelector = "onHelp",
                              .rewardTitleKey = "@SuperGroupBuyRewardRewardTitle"};
constexpr SaleStyle kLimitSale{.adventureId = 21,
                               .layout = "LimitPurchase.ptxi",
                               .helpSelector = "onAdvExplain",
                               .rewardTitleKey = "@LimitSaleRewardTitle"};
constexpr int kUncappedQuantity = 99;

/// A negative count sets no cap.
int maxQuantity(const GoodsState& state) {
  // The smaller of two known counts wins: 5 on the server and 3 for the player give 3. With -1 and
  // 4 only the 4 counts, and -1 twice gives 99. A count of 0 is a real cap and gives 0.
  const auto [low, high] = std::minmax(state.serverSurplusTimes, state.personalSurplusTimes);
  if (high < 0) return kUncappedQuantity;
  return low < 0 ? high : low;
}

class GroupBuyPage final : public SalePage {
 public:
  explicit GroupBuyPage(const PageContext& context) : SalePage(context, kGroupBuy) {}

 private:
  void drawOffer(const Row& row, const SaleGoods& goods, const GoodsState& state) override {
    // Until a reply brings the number, the line shows 0 and is not hidden, since only `kNoCount`
    // hides it.
    drawCountLine(row, "mRechargeMemNum", goods.goodsText, sale().serverChargePlayerNum.value_or(0));
    if (row.node("mBuy")) row.setText("mBuyTex", text(state.canBuy == CanBuy::Bought ? "@AlreadyBuy" : "@Buy"));
  }

  void onRewardButton(const SaleGoods& goods) override { sendRewardHandle(goods.goodsId, goods.reward->type, 1); }
};

class LimitSalePage final : public SalePage {
 public:
  explicit LimitSalePage(const PageContext& context) : SalePage(context, kLimitSale) {}

 private:
  void onLoad() override {
    SalePage::onLoad();
    fitScrollViewAndBackdrop("mContentView");
  }

  void drawHeader() override {
    view().setText("mGoldNum", player().goldcoins);
    view().setText("mCoinNum", silverText());
    SalePage::drawHeader();
  }

  void drawOffer(const Row& row, const SaleGoods& goods, const GoodsState& state) override {
    drawCountLine(row, "mRechargeMemNum", goods.goodsText, state.personalSurplusTimes);
  }

  void onRewardButton(const SaleGoods& goods) override {
    const GoodsState* state = valueAt(sale().ContentDyanamicInfo, goods.goodsId);
    // Without a state for the goods there is no cap to offer, so the press opens no picker.
    if (!state) return;
    // By value: a reply may replace the goods while the picker is open.
    const auto buy = guarded([this, goodsId = goods.goodsId, itemType = goods.reward->type](int quantity) {
      if (quantity > 0) sendRewardHandle(goodsId, itemType, quantity);
    });
    popups().PopupAddCountPage(maxQuantity(*state), buy, text("@LimitSaleCountTitle"), text("@LimitSaleCountNotice"),
                               1);
  }
};

}  // namespace

void installSales(FeatureLayer& layer) {
  layer.definePage<GroupBuyPage>("GroupBuyPage");
  layer.definePage<LimitSalePage>("LimitSalePage");
  wireUnheardSalePurchase(layer);
}

}  // namespace qel::shops
