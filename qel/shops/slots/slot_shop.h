// What the mystery shop and the black market share: the list of slots, the count-down and the panel.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "qel/framework/common/count_down.h"
#include "qel/framework/lists/list.h"

namespace qel::shops {

inline constexpr std::string_view kSoulJadeIcon = "UI/MainScene/Common/u_CmnSoulJade.png";
inline constexpr GoodsPopup kPurchasePopup{.title = "@MysteryShopRewardTitle", .content = "@MysteryShopRewardContent"};

struct Slot {
  int index = 0;  ///< Its key, and what a purchase names.
  int id = 0;     ///< The mystery shop's key to its prices.
  int price = 0;  ///< The black market's, in the currency of its tab.
  bool bought = false;
  std::optional<RewardRecord> detailItemInfo;
};

/// By index. The highest is the top row.
using Slots = std::map<int, Slot>;

/// In soul jade unless it says otherwise.
struct PriceTag {
  int amount = 0;
  std::string_view icon = kSoulJadeIcon;
  std::string_view nameKey = "@SoulStone";
};

/// The part of a shop's module state that both have.
struct SlotShopStatus {
  std::int64_t curRefreshTimeLeft = 50;  ///< The count-down's seconds as last sent or drawn.
  bool isReqPacket = false;              ///< A request is outstanding, and the count-down's end waits for it.
  int leftVipBuyTimes = 0;
};

/// The names and values in which the two differ.
struct SlotShopStyle {
  std::string_view layout;
  std::string_view rowLayout;
  std::string_view buySelector;
  std::string_view nameLabel;
  std::string_view unitsLabel;
  std::string_view countDown;
  std::string_view vipLineKey;
  int needGoldCoins = 0;  ///< The price of a refresh, as "mGoldNum" shows it.
};

class SlotShop : public Page {
 protected:
  SlotShop(const PageContext& context, const SlotShopStyle& style, SlotShopStatus& status);

  /// Those that the list shows.
  virtual const Slots& slots() const = 0;
  virtual void onRefreshItemView(const Row& row, const Slot& slot) = 0;
  virtual void onRewardHandler(const Row& row, const Slot& slot) = 0;
  virtual void onRefresh() = 0;
  /// Once, when the count-down has run out and no request is outstanding.
  virtual void onTimeUp() = 0;
  /// Draws the panel. It follows every reply.
  virtual void setPageInfo();

  void onExit() override { status_.isReqPacket = false; }

  template <class M>
  void request(Request<M> opcode, const M& message) {
    status_.isReqPacket = true;
    send(opcode, message);
  }
  void startCountDown(std::int64_t seconds);
  void rebuildAllItem();
  void redrawRows() { list_.rebindFrom(0); }
  /// Without a price or without goods the row is left empty.
  void drawGoods(const Row& row, const Slot& slot, const std::optional<PriceTag>& price) const;
  /// False too for a slot without goods. A full bag opens its popup.
  bool hasRoomFor(const Slot& slot) const;

 private:
  void onLoad() final;
  void onExecute() final;
  void onReceivePacket(int opcode) final;
  void onSlotEvent(std::string_view event, void (SlotShop::*handler)(const Row&, const Slot&));
  void showGoods(const Row& row, const Slot& slot);

  SlotShopStyle style_;
  SlotShopStatus& status_;
  CountDown countDown_;
  std::vector<int> rowKeys_;
  List<int> list_;
};

}  // namespace qel::shops
