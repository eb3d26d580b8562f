// What the group buy and the limited purchase share: a sale's goods, their states, and the requests for both.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qel/framework/lists/list.h"

class OPBuyLimitGoodsRet;
class OPLimitSaleInfoRet;

namespace qel::shops {

/// A count of this value is not shown.
inline constexpr int kNoCount = -1;

struct SaleGoods {
  int goodsId = 0;
  std::string goodsText;  ///< Holds "#v1#" for a count.
  std::string goodsDesc;
  std::int64_t realCost = 0;
  std::int64_t fakeCost = 0;  ///< The list price.
  int cointype = 0;           ///< The currency's user property id.
  std::optional<RewardRecord> reward;
};

enum class CanBuy { No = 0, Bought = 1, Yes = 2 };

/// The defaults stand for a goods whose state the server has not sent.
struct GoodsState {
  int serverSurplusTimes = kNoCount;
  int personalSurplusTimes = kNoCount;
  CanBuy canBuy = CanBuy::No;
};

/// Module state: each of the two pages has its own. The first three are absent until a reply carries them.
struct Sale {
  std::optional<std::string> help;
  std::optional<std::string> timeString;
  std::optional<int> serverChargePlayerNum;
  std::vector<SaleGoods> ContentStaticInfo;       ///< The first is the bottom row.
  std::map<int, GoodsState> ContentDyanamicInfo;  ///< By goods id.
};

/// The names and values in which the two differ.
struct SaleStyle {
  int adventureId = 0;
  std::string_view layout;
  std::string_view helpSelector;
  std::string_view rewardTitleKey;
};

class SalePage : public Page {
 protected:
  SalePage(const PageContext& context, const SaleStyle& style);

  virtual void drawHeader();
  /// Draws the line "mRechargeMemNum", and whatever else of a row is the page's own.
  virtual void drawOffer(const Row& row, const SaleGoods& goods, const GoodsState& state) = 0;
  /// Only for a goods with a reward.
  virtual void onRewardButton(const SaleGoods& goods) = 0;

  /// Shows the pattern filled with the count, or hides the label for `kNoCount`.
  static void drawCountLine(const Row& row, std::string_view label, std::string pattern, int count);
  /// Buys, unless the bag for that resource type is full.
  void sendRewardHandle(int goodsId, int itemType, int quantity);
  const Sale& sale() const { return sale_; }

 private:
  void onEnter() final;
  void requireUIInformationFromServer();
  void onInfo(const OPLimitSaleInfoRet& reply);
  void updateUIItemInfo(const OPLimitSaleInfoRet& reply);
  void rebuildAllCellsByUIInformation();
  /// Redraws the rows shown, where they stand.
  void refreshAllCellInfo() { list_.redraw(); }
  void onCreateCellInfo(const Row& row, const SaleGoods& goods);
  void onItemButton(const SaleGoods& goods);
  void onBought(const OPBuyLimitGoodsRet& reply);
  void onExplanationButton();
  void onRechargeButton() { mainFrame().pushPage("RechargePage"); }

  SaleStyle style_;
  Sale& sale_ = layer().state<Sale>(name());
  List<SaleGoods> list_{*this, bottomUpList("mContentView", "SuperGroupBuyingContent.ptxi", RowIndex::PositionFromZero),
                        sale_.ContentStaticInfo};
};

/// In the install, once for both sales' pages: a purchase answered while no page of a sale heard it is kept.
void wireUnheardSalePurchase(FeatureLayer& layer);

}  // namespace qel::shops
