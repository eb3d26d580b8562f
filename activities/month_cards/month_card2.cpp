// The month cards: two on offer, the daily reward of the one bought, a chest that shakes, and the result popup.
#include <memory>
#include <optional>

#include "activities/month_cards/install.h"
#include "framework/common/request_rules.h"
#include "framework/page/page.h"
#include "protocol/MonthlyCard_pb.pb.h"
#include "protocol/ShopList_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPMonthlyCardInfo> OPCODE_MONTHLY_CARD_INFO_C{345};
constexpr Reply<OPMonthlyCardInfoRet> OPCODE_MONTHLY_CARD_INFO_S{346};
constexpr Request<OPMonthlyCardGetReward> OPCODE_MONTHLY_CARD_GET_REWARD_C{347};
constexpr Reply<OPMonthlyCardGetRewardRet> OPCODE_MONTHLY_CARD_GET_REWARD_S{348};
constexpr Reply<OPMonthlyCardBuyRet> OPCODE_MONTHLY_CARD_GET_MONTHLYCARD_S{350};
constexpr Request<OPShopList> OPCODE_GET_SHOP_ITEM_LIST_C{87};

constexpr int kAdventureId = 40;
constexpr int kOpeningTab = 2;
constexpr std::string_view kPopupName = "MonthCard2PopPage";

// The chest's animations, and the tracks that they run on.
constexpr std::string_view kIdle = "MilkShake";
constexpr std::string_view kShake = "ShakeTheChest";
constexpr std::string_view kOpen = "TheThirdStage";
constexpr int kLoopTrack = 0;
constexpr int kShakeTrack = 1;

using CardRewards = google::protobuf::RepeatedPtrField<OPRewardInfoRet::RewardInfo>;

/// Kept between openings, so that a reopened page draws without asking.
struct MonthCard2State {
  std::optional<OPMonthlyCardInfoRet> MonthCard2Info;
  int currentIndex = 1;  ///< The tab whose card the buy button buys.
  RequestThrottle throttle{"MonthCard2Timer"};
};

/// What the popup shows, set right before it is pushed.
struct ShowInfo {
  std::string title;
  std::string content;
  bool showReward = false;  ///< A claim, and not a purchase.
  CardRewards rewards;
};

/// A family of slots: "<prefix>Quality1", "<prefix>Icon1" and so on.
struct Slots {
  std::string_view prefix;
  std::string_view beforeCount;
  bool named = false;
};

/// What the page and its popup share: their handlers log their names, and both draw rewards.
class MonthCardBase : public Page {
 protected:
  MonthCardBase(const PageContext& context, std::string_view layout) : Page(context, layout) {
    logCreation();
    logSteps({Step::onInit, Step::onLoad, Step::onEnter, Step::onExit, Step::onUnLoad});
  }

  // The handler may be a method or a lambda, as bound() makes either callable. The selector is
  // captured as a view, so its characters must outlive the page, as those of the string literals
  // passed here do.
  template <class Handler>
  void onLoggedButton(std::string_view selector, Handler handler) {
    onButton(selector, [this, selector, run = bound(handler)] {
      log("{}.{}", name(), selector);
      run();
    });
  }

  /// Reward n goes to slot n. Slots beyond the list, and those of unknown items, stay as they are.
  void drawRewards(const Slots& slots, const CardRewards& list) const {
    int slot = 0;
    // Captures slot by reference, so it names the slot of the current turn: prefix "mReward" and
    // kind "Icon" at slot 2 give "mRewardIcon2".
    const auto variable = [&](std::string_view kind) { return fmt::format("{}{}{}", slots.prefix, kind, slot); };
    for (const auto& reward : list) {
      // Counted before the lookup, so an unknown item uses up its number: with the second of three
      // unknown, slots 1 and 3 are drawn.
      ++slot;
      const auto item = rewards().findItem({reward.itemtype(), reward.itemid(), reward.count()});
      if (!item) continue;
      view().setIcon(variable("Quality"), variable("Icon"), *item);
      view().setText(variable("Count"), numbered(slots.beforeCount, reward.count()));
      if (slots.named) view().setText(variable("Name"), item->name);
    }
  }
};

// Shows either the offer or the active card, as the kept server record decides. An info reply
// replaces the whole record; a purchase or a claim replaces just its card part and then pushes the
// popup. The record lives in the layer's state, the chest in the page.
class MonthCard2 final : public MonthCardBase {
 public:
  explicit MonthCard2(const PageContext& context) : MonthCardBase(context, "MonthCardPage.ptxi") {
    onLoggedButton("onBuyMonthCard", &MonthCard2::onBuyMonthCard);
    onLoggedButton("onMonthCard1Btn", [this] { ShowPage(1); });
    onLoggedButton("onMonthCard2Btn", [this] { ShowPage(2); });
    onLoggedButton("onReceiveBtn", &MonthCard2::onReceiveBtn);
    onLoggedButton("onclicked", &MonthCard2::onChestTapped);
    onButton("qelOnSpineAnimationDone", &MonthCard2::onChestAnimationDone);
    // The card is looked up at the tap, not at registration, so the slot refers to the tab
    // selected by then.
    onButtons("onOnceRewardQuality", [this](int slot) { showReward(tabCard().buyrewards(), slot); });
    onButtons("onRewardQuality", [this](int slot) { showReward(activeCard().dailyrewards(), slot); });
    onButtons("onEveryDayRewardQuality", [this](int slot) { showReward(tabCard().dailyrewards(), slot); });
    onReply(OPCODE_MONTHLY_CARD_INFO_S, &MonthCard2::onInfo);
    onReply(OPCODE_MONTHLY_CARD_GET_MONTHLYCARD_S, &MonthCard2::onBought);
    onReply(OPCODE_MONTHLY_CARD_GET_REWARD_S, &MonthCard2::onClaimed);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    chest_ = host().engine.createSpine("spine/MonthCard", "MonthCardSpine");
    chest_->registerFunctionHandler(guarded(&Page::onFunction));
    // A new chest has no shake running. Without this reset, a shake cut short by an unload would
    // leave taps blocked.
    isSpineAniDone_ = true;
    if (Node* holder = view().node("mBRMSpineNode")) {
      holder->addChild(chest_);
      runChest(kLoopTrack, kIdle);
    }
  }

  void onEnter() override {
    registerPacket();
    if (!state_.throttle.letsThrough(host())) return ShowPage(kOpeningTab);
    auto request = versioned<OPMonthlyCardInfo>(1);
    request.set_adventureid(kAdventureId);
    request.set_bneedupdate(true);
    send(OPCODE_MONTHLY_CARD_INFO_C, request);
    send(OPCODE_GET_SHOP_ITEM_LIST_C, versioned<OPShopList>(1));
  }

  void onReceivePacket(int opcode) override {
    log("{}.onReceivePacket", name());
    Page::onReceivePacket(opcode);
  }

  void onInfo(OPMonthlyCardInfoRet&& reply) {
    state_.MonthCard2Info = std::move(reply);
    ShowPage(kOpeningTab);
  }

  // The tab counts only while no card is active. Without a record nothing is touched, so the view
  // stays as it is until one arrives.
  void ShowPage(int tab) {
    if (!state_.MonthCard2Info) return;
    view().setVisible("mMonthCardBuy", !hasCard());
    view().setVisible("mMonthCardReceive", hasCard());
    hasCard() ? drawActiveCard() : drawOffer(tab);
  }

  void drawOffer(int tab) {
    view().setVisible("mMonthCard30BG", tab == 1);
    view().setVisible("mMonthCard50BG", tab != 1);
    // Captions follow the order of the list, counted from 1: the first card writes its cost to
    // both "mMonthCard1Tex" and "mMonthCard1TexB".
    for (int k = 0; const MonthlyCardConfig& card : info().monthlycardconfig()) {
      const std::string label = fmt::format("mMonthCard{}Tex", ++k);
      const std::string caption = text("@MonthCard2Tab", card.cost());
      view().setText(label, caption);
      view().setText(label + "B", caption);
    }
    // Set before the rewards are drawn, as tabCard() picks its card by this index.
    state_.currentIndex = tab;
    view().selectTab({"mMonthCard1Btn", "mMonthCard2Btn"}, tab);
    drawRewards({.prefix = "mOnceReward", .beforeCount = "X", .named = true}, tabCard().buyrewards());
    drawRewards({.prefix = "mEveryDayReward"}, tabCard().dailyrewards());
  }

  void drawActiveCard() {
    drawClaimButton();
    // The node is named after the card's cost, not its position: a cost of 30 shows
    // "mMonthCard30User".
    if (const auto* card = findActiveCard()) view().setVisible(fmt::format("mMonthCard{}User", card->cost()), true);
    drawRewards({.prefix = "mReward"}, activeCard().dailyrewards());
    view().setText("mRemainingDays", fmt::format("{}天", info().monthlycard().leftdays()));
  }

  void drawClaimButton() { view().setEnabled("mReceiveBtn", info().monthlycard().todayreward() <= 1); }

  void showReward(const CardRewards& list, int slot) {
    // Slots count from 1 and the list from 0; a slot with no reward behind it opens nothing.
    if (const auto* reward = elementAt(list, slot - 1)) host().popups.showResInfo(reward->itemtype(), reward->itemid());
  }

  void onBuyMonthCard() {
    if (hasCard()) return notice("@MonthCardAlreadyGet");
    const MonthlyCardConfig* card = findCard(state_.currentIndex);
    // Only a refusal is told here. A completed purchase arrives as the push that onBought handles.
    if (card && !serverData().buyMonthCard(card->monthcardproductinfo().goodsid())) notice("@BuyFailTitle");
  }

  void onBought(const OPMonthlyCardBuyRet& push) {
    // Has to come first: the page, the cost in the text and the rewards below are all read from
    // the card stored here.
    takeCardState(push.monthlycard());
    ShowPage(1);
    showResult(push.buyreward(), {.title = text("@MonthCardBuySuccessTitle"),
                                  .content = text("@MonthCardBuySuccessExplainTex2", activeCost()),
                                  .rewards = activeCard().buyrewards()});
  }

  void onReceiveBtn() {
    OPMonthlyCardGetReward request;
    request.set_adventureid(kAdventureId);
    send(OPCODE_MONTHLY_CARD_GET_REWARD_C, request);
  }

  void onClaimed(const OPMonthlyCardGetRewardRet& reply) {
    takeCardState(reply.monthlycard());
    drawClaimButton();
    showResult(reply.userreward(), {.title = text("@MonthCardRewardTitle"),
                                    .content = text("@MonthCardTodayReward", activeCost()),
                                    .showReward = true,
                                    .rewards = activeCard().dailyrewards()});
  }

  // Replaces the card part and keeps the list of offers. Clearing the throttle lets the next entry
  // ask the server again instead of drawing the kept record.
  void takeCardState(const MonthlyCardInfo& card) {
    state_.throttle.clear(host());
    // If no info reply has come yet, the record made here has no offers: activeCard() then reads
    // as empty and activeCost() as an empty text.
    if (!state_.MonthCard2Info) state_.MonthCard2Info.emplace();
    *state_.MonthCard2Info->mutable_monthlycard() = card;
  }

  // The popup reads ShowInfo from the layer when it enters, so it must be stored before the push.
  // It holds its own copy of the rewards, which a later change of the record does not reach.
  void showResult(const OPUserRewardRet& granted, ShowInfo shown) {
    rewards().setRewardLogic(granted);
    layer().state<ShowInfo>() = std::move(shown);
    pages().pushPage(kPopupName);
  }

  void onChestTapped() {
    // A tap during a shake is ignored, so the shake is not restarted midway nor its sound played
    // again.
    if (!chest_ || !isSpineAniDone_) return;
    host().sound.playEffect(setting("MonthCardClickEffect"));
    // Both tracks are stopped so that the idle or open animation does not play on beside the
    // shake.
    chest_->stopAnimationByIndex(kLoopTrack);
    chest_->stopAnimationByIndex(kShakeTrack);
    runChest(kShakeTrack, kShake);
    isSpineAniDone_ = false;
  }

  /// Once shaken, the chest stays open.
  void onChestAnimationDone() {
    if (!chest_) return;
    const std::string_view ended = chest_->getCurAnimationDoneName();
    if (ended == kShake) isSpineAniDone_ = true;
    // Each end starts the next run, which is what keeps the chest moving: idle follows idle, open
    // follows the shake and then itself. Just the end of a shake lets the chest take a tap again.
    runChest(kLoopTrack, ended == kShake || ended == kOpen ? kOpen : kIdle);
  }

  void runChest(int track, std::string_view animation) { chest_->runAnimation(track, animation, 1, 0); }

  // The kept record. What it lacks reads as empty: no card, and no rewards.

  const OPMonthlyCardInfoRet& info() const {
    return state_.MonthCard2Info ? *state_.MonthCard2Info : OPMonthlyCardInfoRet::default_instance();
  }
  bool hasCard() const { return info().monthlycard().currentactivecfgid() != 0; }
  // Positions count from 1. Position 0, the value for no active card, becomes index -1 and finds
  // nothing.
  const MonthlyCardConfig* findCard(std::int64_t position) const {
    return elementAt(info().monthlycardconfig(), position - 1);
  }
  // The config id of the active card serves as its position, which holds only while the server
  // lists the cards in the order of ids that start at 1.
  const MonthlyCardConfig* findActiveCard() const { return findCard(info().monthlycard().currentactivecfgid()); }
  const MonthlyCardConfig& tabCard() const { return orEmpty(findCard(state_.currentIndex)); }
  const MonthlyCardConfig& activeCard() const { return orEmpty(findActiveCard()); }
  std::string activeCost() const { return findActiveCard() ? std::to_string(activeCard().cost()) : ""; }
  // Lets callers chain field reads without a null test. The default instance lives as long as the
  // program, so the reference stays valid.
  static const MonthlyCardConfig& orEmpty(const MonthlyCardConfig* card) {
    return card ? *card : MonthlyCardConfig::default_instance();
  }

  MonthCard2State& state_ = layer().state<MonthCard2State>();
  std::shared_ptr<ScriptSpineContainer> chest_;  ///< Made anew at every load.
  bool isSpineAniDone_ = true;                   ///< The chest takes a tap.
};

// Shows what showResult left in the layer: a claim has its rewards drawn, a purchase gets a line
// of text. It changes nothing there, and its three buttons all close it.
class MonthCard2PopPage final : public MonthCardBase {
 public:
  explicit MonthCard2PopPage(const PageContext& context) : MonthCardBase(context, "MonthCardPopUp.ptxi") {
    for (const auto* selector : {"onGo", "onConfirmation", "onClose"}) onLoggedButton(selector, &Page::close);
  }

 private:
  void onEnter() override {
    const ShowInfo& shown = layer().state<ShowInfo>();
    view().setVisible("mBuySuccess", !shown.showReward);
    view().setVisible("mReceiveSuccess", shown.showReward);
    view().setText("mTitle", text(shown.showReward ? "@MonthCardRewardTitle" : "@MonthCardBuySuccessTitle"));
    if (shown.showReward) return drawRewards({.prefix = "mReward", .named = true}, shown.rewards);
    view().setText("mMonthCardBuySuccessTex", shown.content);
  }
};

}  // namespace

void installMonthCard2(FeatureLayer& layer) {
  layer.definePage<MonthCard2>("MonthCard2");
  // The definition, the main frame and pushPage must agree on this name, which the shared constant
  // ensures.
  layer.definePage<MonthCard2PopPage>(kPopupName);
  layer.host().mainFrame.registerScriptPage(kPopupName);
}

}  // namespace qel::activities
