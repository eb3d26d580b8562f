// The standing mystery shop: slots for soul jade or gold, restocked when its count-down runs out or on request.
#include "qel/framework/common/config_table.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/player/user_data.h"
#include "qel/protocol/MysteryShop_pb.pb.h"
#include "qel/shops/slots/install.h"
#include "qel/shops/slots/slot_shop.h"

namespace qel::shops {
namespace {

constexpr Request<OPUserFetchMysteryShop> OPCODE_MYSTERY_INFO_FETCH_C{20305};
constexpr Reply<OPUserFetchMysteryShopRet> OPCODE_MYSTERY_INFO_FETCH_S{20306};
constexpr Request<OPMysteryBuy> OPCODE_MYSTERY_BUY_C{20307};
constexpr Reply<OPMysteryBuyRet> OPCODE_MYSTERY_BUY_S{20308};
constexpr Request<OPMysteryRefresh> OPCODE_MYSTERY_REFRESH_C{20309};
constexpr Reply<OPMysteryRefreshRet> OPCODE_MYSTERY_REFRESH_S{20310};

constexpr int MysteryShopRefreshToolId = 10013;
constexpr int kRedFlagType = 4;
constexpr SlotShopStyle kStyle{.layout = "MysteryShop.ptxi",
                               .rowLayout = "MysteryShopContent.ptxi",
                               .buySelector = "onReward",
                               .nameLabel = "mMSCItemName",
                               .unitsLabel = "mMidTimes",
                               .countDown = "MysteryShopPageRefreshTime",
                               .vipLineKey = "@MysteryShopRefreshNum",
                               .needGoldCoins = 20};

enum class RestockType { Automatic = 1, Manual = 2 };
enum class MysteryShopCheckType { Allowed, SoulJade, GoldNotEnough, AlreadyBuy };

/// 0 where the goods is not sold for that currency.
struct Prices {
  int soulJade = 0;
  int gold = 0;
};

/// Kept between openings, so that a reopened page draws without asking.
struct MysteryShopStatus : SlotShopStatus {
  Slots ShopItemList;
  std::map<int, Prices> MysteryShopRewardsInfo;  ///< By shop item id.
  RequestThrottle throttle{"MysteryShopPageTimer"};
  /// A purchase and a restock answered while no visit of the page was there to hear them.
  UnheardAnswer<OPMysteryBuyRet> unheardPurchase;
  UnheardAnswer<OPMysteryRefreshRet> unheardRestock;
};

/// A slot whose prices are unknown is left to the server.
MysteryShopCheckType canReward(const Slot& slot, const Prices* prices, const UserBasicInfo& player) {
  using enum MysteryShopCheckType;
  if (!prices) return Allowed;
  if (slot.bought) return AlreadyBuy;
  if (prices->gold != 0 && prices->gold > player.goldcoins) return GoldNotEnough;
  return prices->soulJade != 0 && prices->soulJade > player.SoulJade ? SoulJade : Allowed;
}

std::optional<PriceTag> priceTag(const Prices* prices) {
  if (!prices) return std::nullopt;
  return prices->gold != 0 ? PriceTag{prices->gold, "u_CmnGold.png", "@Gold"} : PriceTag{prices->soulJade};
}

Slot toSlot(const MysteryShopItemInfo& sent) {
  Slot slot{.index = sent.index(), .id = sent.shopitemid(), .bought = sent.isbuy() != 0};
  if (const auto& goods = sent.detailiteminfo(); sent.has_detailiteminfo()) {
    slot.detailItemInfo = toRewardRecord(goods);
  }
  return slot;
}

class MysteryShopPage final : public SlotShop {
 public:
  explicit MysteryShopPage(const PageContext& context)
      : SlotShop(context, kStyle, context.layer.state<MysteryShopStatus>()) {
    onReply(OPCODE_MYSTERY_INFO_FETCH_S, &MysteryShopPage::takeStock<OPUserFetchMysteryShopRet>);
    onReply(OPCODE_MYSTERY_BUY_S, &MysteryShopPage::onBought);
    onReply(OPCODE_MYSTERY_REFRESH_S, &MysteryShopPage::onRestocked);
  }

 private:
  void onEnter() override {
    state_.unheardPurchase.applyUnheard();
    state_.unheardRestock.applyUnheard();
    registerPacket();
    readTableOnce(host(), "MysteryShopPage.txt", state_.MysteryShopRewardsInfo, [](const TableRow& row) {
      return Prices{.soulJade = row.number(2).value_or(0), .gold = row.number(3).value_or(0)};
    });
    if (state_.throttle.letsThrough(host())) {
      request(OPCODE_MYSTERY_INFO_FETCH_C, versioned<OPUserFetchMysteryShop>(1));
    } else {
      rebuildAllItem();
    }
    setPageInfo();
    serverData().setRedFlagByType(kRedFlagType, 0);
  }

  /// Slots that the reply does not name stay.
  template <class Stock>
  void takeStock(const Stock& reply) {
    for (const auto& sent : reply.mysteryinfo()) state_.ShopItemList[sent.index()] = toSlot(sent);
    state_.leftVipBuyTimes = reply.leftvipbuytimes();
    startCountDown(reply.leftrefreshtime());
    rebuildAllItem();
  }

  void setPageInfo() override {
    SlotShop::setPageInfo();
    view().setText("mRefreshItemNum", getToolsCount(serverData(), MysteryShopRefreshToolId));
  }

  void onRefreshItemView(const Row& row, const Slot& slot) override {
    drawGoods(row, slot, priceTag(pricesOf(slot)));
    row.setEnabled("mReward", canReward(slot, pricesOf(slot), player()) != MysteryShopCheckType::AlreadyBuy);
  }

  void onRewardHandler(const Row&, const Slot& slot) override {
    switch (canReward(slot, pricesOf(slot), player())) {
      case MysteryShopCheckType::Allowed:
        return buy(slot);
      case MysteryShopCheckType::SoulJade:
        return notice("@MysteryShopSoulJadeErr");
      case MysteryShopCheckType::GoldNotEnough:
        return promptNotEnoughGold(GoldPrompt::Recharge);
      case MysteryShopCheckType::AlreadyBuy:
        return notice("@AlreadyExchange");
    }
  }

  void buy(const Slot& slot) {
    if (!hasRoomFor(slot)) return;
    OPMysteryBuy purchase;
    purchase.set_index(slot.index);
    request(OPCODE_MYSTERY_BUY_C, purchase);
  }

  void onBought(const OPMysteryBuyRet& reply) {
    state_.unheardPurchase.heard();
    state_.throttle.clear(host());
    rewards().setRewardLogic(reply.reward(), kPurchasePopup);
    if (Slot* slot = valueAt(state_.ShopItemList, reply.buyindex())) slot->bought = true;
    redrawRows();
  }

  void onRefresh() override { restock(RestockType::Manual); }
  void onTimeUp() override { restock(RestockType::Automatic); }

  /// The server decides whether the player may, and what it costs.
  void restock(RestockType type) {
    auto refresh = versioned<OPMysteryRefresh>(1);
    refresh.set_type(static_cast<int>(type));
    request(OPCODE_MYSTERY_REFRESH_C, refresh);
  }

  void onRestocked(const OPMysteryRefreshRet& reply) {
    state_.unheardRestock.heard();
    state_.throttle.clear(host());
    state_.ShopItemList.clear();
    takeStock(reply);
  }

  const Slots& slots() const override { return state_.ShopItemList; }
  const Prices* pricesOf(const Slot& slot) const { return valueAt(state_.MysteryShopRewardsInfo, slot.id); }

  MysteryShopStatus& state_ = layer().state<MysteryShopStatus>();
};

}  // namespace

void installMysteryShop(FeatureLayer& layer) {
  layer.definePage<MysteryShopPage>("MysteryShopPage");
  // The goods bought are the player's whatever page is open, and the slot is bought; no popup lists them, as the page
  // that would has gone. A purchase or a restock answered away lets the next entry ask for the stock at once, which
  // then shows the restock's.
  const auto state = [](FeatureLayer& of) -> MysteryShopStatus& { return of.state<MysteryShopStatus>(); };
  UnheardAnswer<OPMysteryBuyRet>::wire(
      layer, OPCODE_MYSTERY_BUY_S, "MysteryShopPage.unheardPurchase",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardPurchase; },
      [state](FeatureLayer& of, const OPMysteryBuyRet& reply) {
        state(of).throttle.clear(of.host());
        RewardManagerLogic(of).setRewardLogic(reply.reward());
        if (Slot* slot = valueAt(state(of).ShopItemList, reply.buyindex())) slot->bought = true;
      });
  UnheardAnswer<OPMysteryRefreshRet>::wire(
      layer, OPCODE_MYSTERY_REFRESH_S, "MysteryShopPage.unheardRestock",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardRestock; },
      [state](FeatureLayer& of, const OPMysteryRefreshRet&) { state(of).throttle.clear(of.host()); });
}

}  // namespace qel::shops
