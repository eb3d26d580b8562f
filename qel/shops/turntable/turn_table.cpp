// The turntable: a gold and a silver wheel of eight prizes each.
#include <map>

#include "qel/framework/common/activity_text_cache.h"
#include "qel/framework/common/presence.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/page/common_page.h"
#include "qel/shops/turntable/install.h"
#include "qel/shops/turntable/points_shop.h"
#include "qel/shops/turntable/wheel.h"

namespace qel::shops {
namespace {

constexpr Request<OPTurnPlateInfo> OPCODE_TURN_PLATE_INFO_C{331};
constexpr Reply<OPTurnPlateInfoRet> OPCODE_TURN_PLATE_INFO_S{332};
constexpr Request<OPDraw> OPCODE_TURN_PLATE_DRAW_C{333};
constexpr Reply<OPDrawRet> OPCODE_TURN_PLATE_DRAW_S{334};
constexpr Request<OPPointShopInfo> OPCODE_TURN_PLATE_SHOP_INFO_C{335};
constexpr Reply<OPPointShopInfoRet> OPCODE_TURN_PLATE_SHOP_INFO_S{336};
constexpr Request<OPGetShopItem> OPCODE_TURN_PLATE_SHOP_GET_C{337};
constexpr Reply<OPGetShopItemRet> OPCODE_TURN_PLATE_SHOP_GET_S{338};
constexpr Request<OPPrize> OPCODE_TURN_PLATE_PRIZE_HISTORY_C{339};
constexpr Reply<OPPrizeRet> OPCODE_TURN_PLATE_PRIZE_HISTORY_S{340};
constexpr Reply<OPLimitReward> OPCODE_TURN_PLATE_LIMIT_ITEM_INFO_S{342};
constexpr Request<OPTurnPlateRefresh> OPCODE_TURN_PLATE_REFRESH_C{343};
constexpr Reply<OPTurnPlateRefreshRet> OPCODE_TURN_PLATE_REFRESH_S{344};
constexpr int OPCODE_ERROR_MSG = 9999;  ///< Heard by the lock alone: the page does not subscribe to it.

constexpr GoodsPopup kRewardPopup{.title = "@TurnTableRewardRewardTitle", .content = "@LevelUpRewardRewardContent"};
constexpr std::string_view kRestingTimeline = "static";

/// Made with the first page.
struct TurnTableState {
  explicit TurnTableState(const Host& host)
      : currencyIcons{{CurrencyId::GoldCoins, host.settings.getSetting("SmallIcon_GoldCoins")},
                      {CurrencyId::SilverCoins, host.settings.getSetting("SmallIcon_SilverCoins")}} {}

  const std::map<CurrencyId, std::string> currencyIcons;
  int adventureId = 0;
  ActivityTextCache::Keys cachedKey;
  ActivityTexts texts;
  int point = 0;
  google::protobuf::RepeatedPtrField<OPTurnPlate> pools;
  std::map<PoolId, OPLimitReward> limits;

  PoolId poolId = PoolId::DIAMOND;
  /// The tap lock of a draw or refresh on its way, against a second one: the install hears its answer and its failure
  /// whatever page is open. The server's error notice, which refuses a request in place of its answer, is the refusal
  /// of the oldest: a refused draw has no answer and no failure to come.
  RequestsOnTheirWay btnClicked{{{OPCODE_TURN_PLATE_DRAW_C.opcode, OPCODE_TURN_PLATE_DRAW_S.opcode},
                                 {OPCODE_TURN_PLATE_REFRESH_C.opcode, OPCODE_TURN_PLATE_REFRESH_S.opcode}},
                                OPCODE_ERROR_MSG};
  std::optional<OPUserRewardRet> heldReward;  ///< While the wheel spins.
  /// A draw answered while no visit of the page was there to hear it.
  UnheardAnswer<OPDrawRet> unheardDraw;
  /// A points exchange answered while no visit of the page was there to hear it.
  UnheardAnswer<OPGetShopItemRet> unheardExchange;

  /// An info, or the one that a draw or a refresh reply carries.
  void takeInfo(const Host& host, const OPTurnPlateInfoRet& info) {
    ActivityTextCache(host).saveTexts(cachedKey, texts,
                                      {.help = ifPresent(info.has_help(), info.help()), .version = info.version()},
                                      SaveForm::OnlyChanged);
    point = info.shoppoint();
    pools = info.turnplate();
    for (const PoolId id : {PoolId::DIAMOND, PoolId::DORUN}) {
      if (const OPTurnPlate* wheel = elementAt(pools, static_cast<int>(id) - 1)) limits[id] = wheel->limitreward();
    }
  }
};

/// The points and the articles of the points shop.
void takePointShop(FeatureLayer& layer, const OPPointShopInfoRet& shop) {
  layer.state<TurnTableState>().point = shop.point();
  layer.state<TurnTableShopVar>().set(shop.item(), shop.point());
}

/// "mSlotsPraze" and 3 give "mSlotsPraze03".
std::string padded(std::string_view name, int number) { return fmt::format("{}{:02}", name, number); }

class TurnTable final : public CommonPage {
 public:
  explicit TurnTable(const PageContext& context) : CommonPage(context, {.ptxiFile = "Slots.ptxi"}) {
    onButton("onRecharge", [this] { pages().pushPage("RechargePage"); });
    onButton("onSlotsHelp", &TurnTable::onHelp);
    onButton("onUseDiamond", &TurnTable::slotUsingDiamond);
    onButton("onUseDorun", &TurnTable::slotUsingDorun);
    onButton("onRefreshPrize", &TurnTable::refreshPrize);
    onButton("onDraw1time", &TurnTable::onDrawOnce);
    onButton("onDraw10time", &TurnTable::onDrawTenTimes);
    onButton("onMyPrize", &TurnTable::showMyPrize);
    onButton("onPointShop", &TurnTable::onGoPointShop);
    for (int slot = 1; slot <= PrizeCountPerSlot; ++slot) {
      onButton(padded("onSlotsPraze", slot), [this, slot] { showResInfo(prizeAt(slot)); });
    }
    for (int place = 1; place <= DefinitivePrizeCount; ++place) {
      onButton(padded("onDefinitivePrize", place), [this, place] { showDefinitivePrize(place); });
    }
    onReply(OPCODE_TURN_PLATE_INFO_S, &TurnTable::onInfo);
    onReply(OPCODE_TURN_PLATE_DRAW_S, &TurnTable::onDrawn);
    onReply(OPCODE_TURN_PLATE_SHOP_INFO_S, &TurnTable::onShopInfo);
    onReply(OPCODE_TURN_PLATE_SHOP_GET_S, &TurnTable::onExchanged);
    onReply(OPCODE_TURN_PLATE_PRIZE_HISTORY_S, &TurnTable::onHistory);
    onReply(OPCODE_TURN_PLATE_LIMIT_ITEM_INFO_S, &TurnTable::onLimits);
    onReply(OPCODE_TURN_PLATE_REFRESH_S, &TurnTable::onRefreshed);
    onPageClosed(kTurnTableShop, &TurnTable::showPoints);
  }

 private:
  template <class M>
  M activityRequest() const {
    M request;
    request.set_adventureid(state_.adventureId);
    return request;
  }

  template <class M>
  M wheelRequest() const {
    auto request = activityRequest<M>();
    request.set_turnplatetype(static_cast<int>(state_.poolId));
    return request;
  }

  /// Null when the last info lacks it.
  const OPTurnPlate* wheelOf(PoolId id) const { return elementAt(state_.pools, static_cast<int>(id) - 1); }
  const OPTurnPlate* shownWheel() const { return wheelOf(state_.poolId); }
  const OPLimitReward& shownLimits() { return state_.limits[state_.poolId]; }
  const Reward* prizeAt(int slot) const { return shownWheel() ? elementAt(shownWheel()->reward(), slot - 1) : nullptr; }

  /// A layout loaded anew takes the running timeline with it, whose end would have stopped the wheel.
  void onLoad() override {
    CommonPage::onLoad();
    if (spinning_) stopSpin();
  }

  void onEnter() override {
    state_.unheardDraw.applyUnheard();
    state_.unheardExchange.applyUnheard();
    state_.adventureId = common().getAdventureIdByTag(tag());
    state_.cachedKey = ActivityTextCache::makeKeys(state_.adventureId, CachedNames::HelpAndVersion);
    registerPacket();
    shop_.setBasic(state_.adventureId, OPCODE_TURN_PLATE_SHOP_GET_C);
    auto request = activityRequest<OPTurnPlateInfo>();
    request.set_bneedupdate(ActivityTextCache(host()).loadTexts(state_.cachedKey, state_.texts));
    request.set_version(state_.texts.version);
    send(OPCODE_TURN_PLATE_INFO_C, request);
    registerMessages();
    state_.poolId = PoolId::DIAMOND;
    selectButton(PoolId::DIAMOND);
  }

  void onInfo(const OPTurnPlateInfoRet& info) {
    state_.takeInfo(host(), info);
    showPoints();
    showLimitedPrizes();
    showWheel();
  }

  void onLimits(const OPLimitReward& push) {
    const auto id = static_cast<PoolId>(push.turnplatetype());
    state_.limits[id] = push;
    if (id == state_.poolId) showLimitedPrizes();
  }

  void slotUsingDiamond() { switchTo(PoolId::DIAMOND); }
  void slotUsingDorun() { switchTo(PoolId::DORUN); }

  void switchTo(PoolId id) {
    if (id != state_.poolId && wheelOf(id)) {
      state_.poolId = id;
      view().runAnimation(kRestingTimeline);
      showLimitedPrizes();
      showWheel();
    }
    selectButton(id);
  }

  // Showing.

  void selectButton(PoolId id) { view().selectOneOf({"mUseDiamond", "mUseDorun"}, static_cast<int>(id)); }

  void showPoints() { view().setText("mMySlotsPoint", state_.point); }

  void showIcon(std::string_view frame, std::string_view icon, const Reward* prize) {
    view().setIconOrReset(frame, icon, prize ? findPrize(host(), *prize) : std::nullopt);
  }

  void showLimitedPrizes() {
    view().setVisible("mDefinitivePrize", true);
    for (int place = 1; place <= DefinitivePrizeCount; ++place) {
      const LimitReward* limit = elementAt(shownLimits().limitreward(), place - 1);
      view().setVisible(numbered("mDefinitivePrize", place), limit != nullptr);
      if (!limit) continue;
      view().setText(padded("mDefinitivePrizeNum", place), numbered("*", limit->count()));
      showIcon(padded("mDefinitivePrize", place), padded("mDefinitivePic", place), &limit->reward());
    }
  }

  void showWheel() {
    for (int slot = 1; slot <= PrizeCountPerSlot; ++slot) {
      const Reward* prize = prizeAt(slot);
      view().setVisible(padded("mSlotsPrazeCorner", slot), prize && isLimited(*prize, shownLimits()));
      showIcon(padded("mSlotsPraze", slot), padded("mSlotsPrazePic", slot), prize);
      view().setVisible(numbered("mSlotsItemNode", slot), prize != nullptr);
      common().setStringForLabel(view(),
                                 {{numbered("mSlotsItemNum", slot), prize ? prizeCountText(host(), *prize) : ""}});
    }
    if (const OPTurnPlate* wheel = shownWheel()) showPrices(*wheel);
  }

  void showPrices(const OPTurnPlate& wheel) {
    common().setStringForLabel(view(), {{"mTodayCDTimes", numbered(" ", wheel.leftfreerefreshtimes())},
                                        {"mTodayTimes", freeDraws(wheel)},
                                        {"mRefreshCosts", text("@RefreshPrize", wheel.refreshcost())},
                                        {"mDraw1Spend", singleDrawPrice(wheel)},
                                        {"mDraw10Spend", longDrawPrice(wheel)}});
    view().setVisible({"mSlotsMoney5", "mSlotsMoney6"}, true);
    const std::string* icon = valueAt(state_.currencyIcons, currencyOf(wheel));
    if (!icon) return;
    for (const int sprite : {2, 1, 5, 6}) view().setImage(numbered("mSlotsMoney", sprite), *icon);
    const bool silver = currencyOf(wheel) == CurrencyId::SilverCoins;
    common().setStringForLabel(view(), {{"mMyDiamond", silver ? silverText() : std::to_string(player().goldcoins)}});
  }

  // Refreshing and drawing.

  bool checkCurrency(const OPTurnPlate& wheel, std::int64_t cost) const {
    const auto refusal = currencyRefusal(player(), currencyOf(wheel), cost);
    if (refusal) noticeText(*refusal);
    return !refusal;
  }

  void refreshPrize() {
    const OPTurnPlate* wheel = shownWheel();
    if (isLocked() || !wheel) return;
    if (wheel->leftfreerefreshtimes() <= 0 && !checkCurrency(*wheel, wheel->refreshcost())) return;
    // The lock is taken before the request goes, whose failure may come as it is sent.
    state_.btnClicked.sent(OPCODE_TURN_PLATE_REFRESH_C.opcode);
    send(OPCODE_TURN_PLATE_REFRESH_C, wheelRequest<OPTurnPlateRefresh>());
    view().runAnimation(kRestingTimeline);
  }

  void onRefreshed(const OPTurnPlateRefreshRet& reply) { onInfo(reply.turnplateinfo()); }

  void onDrawOnce() { draw(1); }
  void onDrawTenTimes() { draw(kLongDraw); }

  void draw(int times) {
    const OPTurnPlate* wheel = shownWheel();
    if (isLocked() || !wheel) return;
    if (freeDraws(*wheel) == 0 && !checkCurrency(*wheel, times == 1 ? wheel->drawcost() : wheel->drawcost10())) return;
    state_.btnClicked.sent(OPCODE_TURN_PLATE_DRAW_C.opcode);
    auto request = wheelRequest<OPDraw>();
    request.set_drawtimes(times);
    send(OPCODE_TURN_PLATE_DRAW_C, request);
  }

  /// The install has ended the draw's wait.
  void onDrawn(const OPDrawRet& reply) {
    state_.unheardDraw.heard();
    if (reply.reward().empty()) return;
    // A reply that no draw of this visit asked for may come while the wheel spins.
    grantHeldReward();
    state_.heldReward = reply.rewardinfo();
    const Reward& prize = *reply.reward().rbegin();
    if (const auto slot = shownWheel() ? landingSlot(*shownWheel(), prize) : std::nullopt) {
      spinTo(*slot, prize);
    } else {
      spinning_ = false;
      unblockTouches();
      grantHeldReward();
    }
    if (reply.has_turnplateinfo()) onInfo(reply.turnplateinfo());
    showWheel();
  }

  void spinTo(int slot, const Reward& prize) {
    blockTouches();
    view().runAnimation(padded("Praze", slot));
    if (const auto item = findPrize(host(), prize)) {
      view().setImage("mResultPic", item->icon);
    } else {
      view().resetToLayout({"mResultPic"});
    }
    view().setText("mSlotsItemNum13", prizeCountText(host(), prize));
    spinning_ = true;
  }

  /// The end of any timeline ends a spin, whose own timeline another may have replaced; it releases no request's lock.
  void onAnimationDone(std::string_view) override {
    if (spinning_) stopSpin();
  }

  void stopSpin() {
    spinning_ = false;
    unblockTouches();
    grantHeldReward();
    showWheel();
  }

  void grantHeldReward() {
    if (const auto reward = std::exchange(state_.heldReward, {})) rewards().setRewardLogic(*reward, kRewardPopup);
  }

  /// A wheel left in mid-spin grants its prize at once, without the popup: the page that would list it has gone, and
  /// the wheel's centre has shown it already. Leaving also lets go of the page's hold on the blocker that the spin
  /// raised, which comes down once no visit holds it.
  void onExit() override {
    CommonPage::onExit();
    if (!std::exchange(spinning_, false)) return;
    if (const auto reward = std::exchange(state_.heldReward, {})) rewards().setRewardLogic(*reward);
  }

  /// A draw or refresh is on its way, or a prize's timeline plays.
  bool isLocked() const { return state_.btnClicked.anyOnItsWay() || spinning_; }

  // The popups.

  void onHelp() {
    if (state_.texts.help) popups().goHelpPage(*state_.texts.help);
  }

  void showResInfo(const Reward* prize) {
    if (prize) host().popups.showResInfo(prize->itemtype(), prize->itemid());
  }

  void showDefinitivePrize(int place) {
    const LimitReward* limit = elementAt(shownLimits().limitreward(), place - 1);
    if (limit && !state_.pools.empty()) showResInfo(&limit->reward());
  }

  void showMyPrize() { send(OPCODE_TURN_PLATE_PRIZE_HISTORY_C, wheelRequest<OPPrize>()); }

  void onHistory(const OPPrizeRet& reply) {
    HelpRows rows;
    for (const DayPrize& day : reply.dayprize()) {
      std::string lines;
      for (const DayPrizeItem& won : day.dayprize()) {
        const auto item = findPrize(host(), won.reward());
        if (!lines.empty()) lines += '\n';
        lines += text("@TurnTablePrizeItem", won.time(), item ? item->name : "", won.reward().count());
      }
      rows.push_back({day.date(), std::move(lines)});
    }
    popups().showHelp(std::move(rows), "@PrizeHistoryList");
  }

  void onGoPointShop() { send(OPCODE_TURN_PLATE_SHOP_INFO_C, activityRequest<OPPointShopInfo>()); }

  void onShopInfo(const OPPointShopInfoRet& shop) {
    takeShop(shop);
    pages().pushPage(kTurnTableShop);
  }

  void onExchanged(const OPGetShopItemRet& reply) {
    state_.unheardExchange.heard();
    rewards().setRewardLogic(reply.rewardinfo(), kRewardPopup);
    takeShop(reply.pointshopinfo());
  }

  void takeShop(const OPPointShopInfoRet& shop) const { takePointShop(layer(), shop); }

  TurnTableState& state_ = layer().state<TurnTableState>();
  TurnTableShopVar& shop_ = layer().state<TurnTableShopVar>();
  /// This visit plays a prize's timeline, which locks the wheel and blocks the screen until it ends.
  bool spinning_ = false;
};

}  // namespace

void installTurnTablePage(FeatureLayer& layer) {
  layer.definePage<TurnTable>("TurnTable");
  const auto state = [](FeatureLayer& of) -> TurnTableState& { return of.state<TurnTableState>(); };
  RequestsOnTheirWay::hear(layer, [state](FeatureLayer& of) -> RequestsOnTheirWay& { return state(of).btnClicked; });
  // The prize and the points are the player's whatever page is open, granted as a wheel left in mid-spin grants them:
  // without the popup, as the page that would list them has gone.
  UnheardAnswer<OPDrawRet>::wire(
      layer, OPCODE_TURN_PLATE_DRAW_S, "TurnTable.unheardDraw",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardDraw; },
      [state](FeatureLayer& of, const OPDrawRet& reply) {
        if (reply.reward().empty()) return;
        RewardManagerLogic(of).setRewardLogic(reply.rewardinfo());
        if (reply.has_turnplateinfo()) state(of).takeInfo(of.host(), reply.turnplateinfo());
      });
  // So are the goods that the points bought, and the points follow the answer; no popup lists them.
  UnheardAnswer<OPGetShopItemRet>::wire(
      layer, OPCODE_TURN_PLATE_SHOP_GET_S, "TurnTable.unheardExchange",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardExchange; },
      [](FeatureLayer& of, const OPGetShopItemRet& reply) {
        RewardManagerLogic(of).setRewardLogic(reply.rewardinfo());
        takePointShop(of, reply.pointshopinfo());
      });
}

}  // namespace qel::shops
