// The black market, an activity with a soul tab and an equipment tab of slots.
#include <optional>

#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/player/user_data.h"
#include "qel/protocol/BlackMarket_pb.pb.h"
#include "qel/shops/slots/install.h"
#include "qel/shops/slots/pending_refreshes.h"
#include "qel/shops/slots/slot_shop.h"

namespace qel::shops {
namespace {

// Runs a page of slots in two tabs, one paid in soul jade and one in a tool, each restocked for
// gold. Entering asks for the stock; the reply fills both slot lists and the refresh counts, then
// shows the soul tab. Drawing, checking and buying go by the current tab, so it must be set before
// a redraw. The slots live in the layer and outlast a visit, so a purchase answered between visits
// can still mark its slot; the tabs of unanswered refreshes belong to the page and are dropped on
// leaving.
constexpr Request<BlackMarketPro> OPCODE_BLACK_MARKET_INFO_C{40301};
constexpr Reply<BlackMarketProRet> OPCODE_BLACK_MARKET_INFO_S{40302};
constexpr Request<BlackMarketBuyPro> OPCODE_BLACK_MARKET_BUY_C{40303};
constexpr Reply<BlackMarketBuyRet> OPCODE_BLACK_MARKET_BUY_S{40304};
constexpr Request<BlackMarketRefresh> OPCODE_BLACK_MARKET_REFRESH_C{40305};
constexpr Reply<BlackMarketRefreshRet> OPCODE_BLACK_MARKET_REFRESH_S{40306};

constexpr int kAdventureId = 29;
constexpr int buyEquipToolsId = 10040;       ///< The currency of the equipment tab.
constexpr std::int64_t baseGoldCoins = 100;  ///< What each refresh of a tab adds to the cost of its next.
constexpr float kToolIconScale = 0.15F;
constexpr SlotShopStyle kStyle{.layout = "BlackMarketPage.ptxi",
                               .rowLayout = "BlackMarketContent.ptxi",
                               .buySelector = "onExchange",
                               .nameLabel = "mName",
                               .unitsLabel = "mExchangeNum",
                               .countDown = "BlackMarketPageRefreshTime",
                               .vipLineKey = "@BlackMarketRefreshNum",
                               .needGoldCoins = 100};

enum class BlackMarketCheckType { Allowed, SoulJade, BuyEquipToolsNotEnough, AlreadyBuy };
using enum BlackMarketTabType;

struct BlackMarketStatus : SlotShopStatus {
  Slots ShopItemSoulList;
  Slots ShopItemEquipList;
  BlackMarketTabType currTabIndex = SoulType;
  int soulRefreshTimes = 0;
  int equipRefreshTimes = 0;

  /// A purchase answered while no visit of the page was there to hear it.
  UnheardAnswer<BlackMarketBuyRet> unheardPurchase;

  Slots& slotsOf(BlackMarketTabType tab) { return tab == SoulType ? ShopItemSoulList : ShopItemEquipList; }
  /// The slot that a purchase's answer names is bought.
  void markBought(const BlackMarketBuyRet& reply) {
    // Any other type is dropped here, because `slotsOf` would take it for the equipment tab. An id
    // that the tab does not hold is ignored too.
    if (const BlackMarketTabType tab{reply.type()}; tab == SoulType || tab == EquipmentType) {
      if (Slot* slot = valueAt(slotsOf(tab), reply.id())) slot->bought = true;
    }
  }
  // The cost for the tab shown, from that tab's own count: with no refresh yet it is 100 + 100 * 0
  // = 100, after two it is 300.
  std::int64_t getRefreshGoldCount() const {
    return kStyle.needGoldCoins + baseGoldCoins * (currTabIndex == SoulType ? soulRefreshTimes : equipRefreshTimes);
  }
};

/// Without any of the equipment currency, even a free slot of that tab is refused.
BlackMarketCheckType canReward(const Slot& slot, BlackMarketTabType tab, int soulJade, const UserToolInfo* tools) {
  using enum BlackMarketCheckType;
  // Comes first, so that a slot already bought is reported as such even when the player could not
  // afford it. Below, a price equal to the balance passes: 50 against 50 is allowed, 51 is not.
  if (slot.bought) return AlreadyBuy;
  if (tab == SoulType) return slot.price != 0 && slot.price > soulJade ? SoulJade : Allowed;
  return !tools || slot.price > tools->count ? BuyEquipToolsNotEnough : Allowed;
}

/// The slots that an info or a refresh reply carries for a tab.
template <class Stock>
Slots toSlots(const Stock& reply, BlackMarketTabType tab) {
  // Starts empty, so a slot that the reply leaves out disappears from the tab. The key is the sent
  // id, which a purchase sends back and its answer names.
  Slots slots;
  for (const BlackMarketItemInfo& sent : tab == SoulType ? reply.soulsiteminfo() : reply.equipiteminfo()) {
    const RewardRecords goods = getResTable(sent.itemstr());
    slots[sent.id()] = {.index = sent.id(),
                        .price = sent.price(),
                        .bought = sent.isbuy() != 1,  // The mystery shop's runs the other way.
                        .detailItemInfo = goods.empty() ? std::nullopt : goods.front()};
  }
  return slots;
}

class BlackMarketPage final : public SlotShop {
 public:
  explicit BlackMarketPage(const PageContext& context)
      : SlotShop(context, kStyle, context.layer.state<BlackMarketStatus>()) {
    onButton("onBtnsoul", &BlackMarketPage::onChangeSoul);
    onButton("onBtnComm", &BlackMarketPage::onChangeEquip);
    onReply(OPCODE_BLACK_MARKET_INFO_S, &BlackMarketPage::onInfo);
    onReply(OPCODE_BLACK_MARKET_BUY_S, &BlackMarketPage::onBought);
    onReply(OPCODE_BLACK_MARKET_REFRESH_S, &BlackMarketPage::onRefreshed);
    onMessage<MsgMainFramePopPage>(&BlackMarketPage::onRefreshPanel);
  }

 private:
  void onEnter() override {
    state_.unheardPurchase.applyUnheard();
    registerPacket();
    registerMessages();
    auto info = versioned<BlackMarketPro>(1);
    info.set_adventureid(kAdventureId);
    request(OPCODE_BLACK_MARKET_INFO_C, info);
    // Draws at once from what the layer has kept, without waiting for the reply.
    setPageInfo();
  }

  void onInfo(const BlackMarketProRet& reply) {
    // Any value but 1 removes the activity, and nothing of the reply is stored.
    if (reply.iseffective() != 1) return pages().removeAdventure(tag());
    for (const auto tab : {SoulType, EquipmentType}) state_.slotsOf(tab) = toSlots(reply, tab);
    startCountDown(reply.endtime());
    state_.soulRefreshTimes = reply.soulscount();
    state_.equipRefreshTimes = reply.equipcount();
    // Comes last, since the rows and the refresh cost are drawn from the slots and counts just
    // stored. It also leads back to the soul tab, whatever tab was shown before.
    onChangeSoul();
  }

  void onChangeSoul() { showTab(SoulType); }
  void onChangeEquip() { showTab(EquipmentType); }

  void showTab(BlackMarketTabType tab) {
    // Set first: `slots()`, the refresh cost and the balance shown all read it in the redraws
    // below.
    state_.currTabIndex = tab;
    view().selectOneOf({"mTab1", "mTab2"}, static_cast<int>(tab));
    rebuildAllItem();
    onRefreshPanel();
  }

  void setPageInfo() override {
    SlotShop::setPageInfo();
    onRefreshPanel();
  }

  void onRefreshPanel() {
    const bool souls = state_.currTabIndex == SoulType;
    view().setText("mDiamondNum", state_.getRefreshGoldCount());
    view().setText("mConsumeName", text(souls ? "@HaveSoulStone" : "@BlackHaveToolMsg"));
    view().setText("mSoulStoneNum", souls ? player().SoulJade : getToolsCount(serverData(), buyEquipToolsId));
    view().setImage("mStoneIcon", souls ? kSoulJadeIcon : "UI/MainScene/Common/u_CmnEquipEssence.png");
  }

  void onRefreshItemView(const Row& row, const Slot& slot) override {
    const bool souls = state_.currTabIndex == SoulType;
    // Null on the soul tab, and also when the table lacks the tool; the price is then drawn with
    // the tag's own defaults for icon and name.
    const ToolItem* tool = souls ? nullptr : host().tables.tools.getToolItemByID(buyEquipToolsId);
    drawGoods(row, slot, tool ? PriceTag{slot.price, tool->iconPic, tool->name} : PriceTag{slot.price});
    row.setScale("mStoneIcon", souls ? 1 : kToolIconScale);
    row.setEnabled("mExchange", check(slot) == BlackMarketCheckType::Allowed);
    row.setText("mExchangeTex", text(slot.bought ? "@BlackMarketAllreadyGet" : "@arena_reward_change"));
  }

  void onRewardHandler(const Row& row, const Slot& slot) override {
    // Checked again on the press, as the balance may have changed since the row was drawn. The
    // button is brought in line before the purchase or the notice.
    const BlackMarketCheckType result = check(slot);
    row.setEnabled("mExchange", result == BlackMarketCheckType::Allowed);
    switch (result) {
      case BlackMarketCheckType::Allowed:
        return buy(slot);
      case BlackMarketCheckType::SoulJade:
        return notice("@MysteryShopSoulJadeErr");
      case BlackMarketCheckType::BuyEquipToolsNotEnough:
        return notice("@BlackMarketBuyToolNotEnough");
      case BlackMarketCheckType::AlreadyBuy:
        return notice("@AlreadyExchange");
    }
  }

  void buy(const Slot& slot) {
    if (!hasRoomFor(slot)) return;
    auto purchase = versioned<BlackMarketBuyPro>(1);
    purchase.set_id(slot.index);
    purchase.set_adventureid(kAdventureId);
    purchase.set_type(static_cast<int>(state_.currTabIndex));
    request(OPCODE_BLACK_MARKET_BUY_C, purchase);
  }

  void onBought(const BlackMarketBuyRet& reply) {
    state_.unheardPurchase.heard();
    rewards().setRewardLogic(reply.rewardinfo(), kPurchasePopup);
    state_.markBought(reply);
    // The answer may be for a tab the player has left. Its slot is marked in that tab's list, but
    // the view stays where it is and only the rows are redrawn.
    if (const BlackMarketTabType tab{reply.type()}; tab == state_.currTabIndex) showTab(tab);
    redrawRows();
  }

  void onRefresh() override {
    if (state_.getRefreshGoldCount() > player().goldcoins) return promptNotEnoughGold();
    BlackMarketRefresh refresh;
    refresh.set_adventureid(kAdventureId);
    refresh.set_type(static_cast<int>(state_.currTabIndex));
    // The tab is noted when the request is sent, as the player may switch to the other one before
    // the answer comes.
    refreshes_.add(state_.currTabIndex);
    request(OPCODE_BLACK_MARKET_REFRESH_C, refresh);
  }

  void onRefreshed(const BlackMarketRefreshRet& reply) {
    // A soul refresh answered while the equipment tab is open still replaces the soul slots. The
    // tab shown is the fallback when none is remembered.
    const BlackMarketTabType tab = refreshes_.take().value_or(state_.currTabIndex);
    state_.slotsOf(tab) = toSlots(reply, tab);
    state_.soulRefreshTimes = reply.soulscount();
    state_.equipRefreshTimes = reply.equipcount();
    startCountDown(state_.curRefreshTimeLeft);
    rebuildAllItem();
  }

  /// Only a refresh's own failure sets the oldest aside: a purchase's or the info's leaves the tabs as they wait.
  void onPacketError() override {
    // With a soul and then an equipment refresh waiting, a failure sets the soul one aside and the
    // next reply counts as the equipment tab's. Had only the soul refresh been waiting, the next
    // reply would still count as its own.
    if (FailingRequest::isOneOf(layer(), {OPCODE_BLACK_MARKET_REFRESH_C.opcode})) refreshes_.noteFailure();
  }
  void onTimeUp() override { pages().removeAdventure(tag()); }

  void onExit() override {
    SlotShop::onExit();
    refreshes_ = {};
  }

  const Slots& slots() const override { return state_.slotsOf(state_.currTabIndex); }
  // Drawing a row and pressing its button both decide through this, so the two follow the same
  // rules.
  BlackMarketCheckType check(const Slot& slot) const {
    const UserToolInfo* tools = serverData().getUserToolInfoByItemId(buyEquipToolsId);
    return canReward(slot, state_.currTabIndex, player().SoulJade, tools);
  }

  BlackMarketStatus& state_ = layer().state<BlackMarketStatus>();
  PendingRefreshes refreshes_;
};

}  // namespace

void installBlackMarket(FeatureLayer& layer) {
  layer.definePage<BlackMarketPage>("BlackMarketPage");
  // The goods bought and their price are the player's whatever page is open, and the slot is bought; no popup lists
  // them, as the page that would has gone. A refresh answered away changes only the slots, which entering asks for.
  UnheardAnswer<BlackMarketBuyRet>::wire(
      layer, OPCODE_BLACK_MARKET_BUY_S, "BlackMarketPage.unheardPurchase",
      [](FeatureLayer& of) -> auto& { return of.state<BlackMarketStatus>().unheardPurchase; },
      [](FeatureLayer& of, const BlackMarketBuyRet& reply) {
        // Works on the layer alone, so it needs no page object.
        RewardManagerLogic(of).setRewardLogic(reply.rewardinfo());
        of.state<BlackMarketStatus>().markBought(reply);
      });
}

}  // namespace qel::shops
