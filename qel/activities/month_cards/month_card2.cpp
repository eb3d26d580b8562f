// The month cards: two on offer, and the daily reward of the one bought.
#include <optional>

#include "qel/activities/month_cards/chest.h"
#include "qel/activities/month_cards/install.h"
#include "qel/activities/month_cards/month_card2_base.h"
#include "qel/activities/month_cards/month_card2_popup.h"
#include "qel/framework/common/presence.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/rewards/reward_manager_logic.h"
#include "qel/protocol/MonthlyCard_pb.pb.h"
#include "qel/protocol/ShopList_pb.pb.h"

namespace qel::activities {
namespace {

inline namespace MonCard2OpCode {

constexpr Request<OPMonthlyCardInfo> OPCODE_MONTHLY_CARD_INFO_C{345};
constexpr Reply<OPMonthlyCardInfoRet> OPCODE_MONTHLY_CARD_INFO_S{346};
constexpr Request<OPMonthlyCardGetReward> OPCODE_MONTHLY_CARD_GET_REWARD_C{347};
constexpr Reply<OPMonthlyCardGetRewardRet> OPCODE_MONTHLY_CARD_GET_REWARD_S{348};
constexpr Reply<OPMonthlyCardBuyRet> OPCODE_MONTHLY_CARD_GET_MONTHLYCARD_S{350};
constexpr Request<OPShopList> OPCODE_GET_SHOP_ITEM_LIST_C{87};

}  // namespace MonCard2OpCode

constexpr int kAdventureId = 40;
constexpr int kOpeningTab = 2;

/// Kept between openings, so that a reopened page draws without asking.
struct MonthCard2State {
  std::optional<OPMonthlyCardInfoRet> MonthCard2Info;
  int currentIndex = 1;  ///< The tab whose card the buy button buys.
  RequestThrottle throttle{"MonthCard2Timer"};
  /// A purchase and a claim answered while no visit of the page was there to hear them.
  UnheardAnswer<OPMonthlyCardBuyRet> unheardPurchase;
  UnheardAnswer<OPMonthlyCardGetRewardRet> unheardClaim;

  /// The card's state as an answer gives it, heard by the page or not; the next entry asks for the info again.
  void takeCardState(const Host& host, const MonthlyCardInfo& card) {
    // Clearing the throttle lets the next entry through to the server, which matters because only
    // the card's state is stored here and not the list of offers.
    throttle.clear(host);
    // An answer can come before any info. The record then holds a card but no config list, so the
    // active card reads as empty, without rewards or cost, until the info arrives.
    if (!MonthCard2Info) MonthCard2Info.emplace();
    *MonthCard2Info->mutable_monthlycard() = card;
  }
};

// What is drawn comes from the kept record: replies write to it first and then redraw from it.
// Whether it names an active card decides between the offer with its two tabs and the bought card
// with its daily claim.
class MonthCard2 final : public MonthCard2Base {
 public:
  explicit MonthCard2(const PageContext& context) : MonthCard2Base(context, "MonthCardPage.ptxi") {
    logSteps({Step::onReceivePacket});
    onLoggedButton("onBuyMonthCard", &MonthCard2::onBuyMonthCard);
    onLoggedButton("onMonthCard1Btn", [this] { ShowPage(1); });
    onLoggedButton("onMonthCard2Btn", [this] { ShowPage(2); });
    onLoggedButton("onReceiveBtn", &MonthCard2::onReceiveBtn);
    onLoggedButton("onclicked", [this] { chest_.onTapped(); });
    // The chest reports through Page::onFunction, handed over in onLoad, so the end of its
    // animation is bound by name as a button is.
    onLoggedButton("qelOnSpineAnimationDone", [this] { chest_.onAnimationDone(); });
    onLoggedButtons("onOnceRewardQuality", [this](int slot) { showReward(tabCard().buyrewards(), slot); });
    onLoggedButtons("onRewardQuality", [this](int slot) { showReward(activeCard().dailyrewards(), slot); });
    onLoggedButtons("onEveryDayRewardQuality", [this](int slot) { showReward(tabCard().dailyrewards(), slot); });
    onReply(OPCODE_MONTHLY_CARD_INFO_S, &MonthCard2::onInfo);
    onReply(OPCODE_MONTHLY_CARD_GET_MONTHLYCARD_S, &MonthCard2::onBought);
    onReply(OPCODE_MONTHLY_CARD_GET_REWARD_S, &MonthCard2::onClaimed);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    chest_.load(view().node("mBRMSpineNode"), guarded(&Page::onFunction));
  }

  void onEnter() override {
    // Missed answers are settled before the throttle is asked, because taking a card state clears
    // it and so brings a fresh request on this entry.
    state_.unheardPurchase.applyUnheard();
    state_.unheardClaim.applyUnheard();
    // From here until the older page is entered, the handlers wired in installMonthCard2 act on
    // answers instead of dropping them.
    layer().state<MonthCardInUse>().newer = true;
    registerPacket();
    // While the throttle holds, the kept record is drawn at once; otherwise drawing waits for
    // onInfo.
    if (!state_.throttle.letsThrough(host())) return ShowPage(kOpeningTab);
    auto request = versioned<OPMonthlyCardInfo>(1);
    request.set_adventureid(kAdventureId);
    request.set_bneedupdate(true);
    send(OPCODE_MONTHLY_CARD_INFO_C, request);
    send(OPCODE_GET_SHOP_ITEM_LIST_C, versioned<OPShopList>(1));
  }

  void onInfo(OPMonthlyCardInfoRet&& reply) {
    state_.MonthCard2Info = std::move(reply);
    ShowPage(kOpeningTab);
  }

  void ShowPage(int tab) {
    if (!state_.MonthCard2Info) return;
    view().setVisible("mMonthCardBuy", !hasCard());
    view().setVisible("mMonthCardReceive", hasCard());
    // The tab counts only for the offer; with a bought card it is ignored and currentIndex keeps
    // its value.
    hasCard() ? drawActiveCard() : drawOffer(tab);
  }

  void drawOffer(int tab) {
    view().setVisible("mMonthCard30BG", tab == 1);
    view().setVisible("mMonthCard50BG", tab != 1);
    // k rises before use, so the first card fills mMonthCard1Tex and mMonthCard1TexB. The number
    // is the card's place in the list, not its cost.
    for (int k = 0; const MonthlyCardConfig& card : info().monthlycardconfig()) {
      const std::string label = fmt::format("mMonthCard{}Tex", ++k);
      const std::string caption = text("@MonthCard2Tab", card.cost());
      view().setText(label, caption);
      view().setText(label + "B", caption);
    }
    // Set before the rewards are drawn, since tabCard looks the card up by it.
    state_.currentIndex = tab;
    view().selectTab({"mMonthCard1Btn", "mMonthCard2Btn"}, tab);
    drawRewards({.prefix = "mOnceReward", .beforeCount = "X", .named = true}, tabCard().buyrewards());
    drawRewards({.prefix = "mEveryDayReward"}, tabCard().dailyrewards());
  }

  void drawActiveCard() {
    drawClaimButton();
    // Here the name is built from the cost: a card costing 30 shows mMonthCard30User. Without a
    // config entry no such node is touched.
    if (const auto* card = findActiveCard()) view().setVisible(fmt::format("mMonthCard{}User", card->cost()), true);
    drawRewards({.prefix = "mReward"}, activeCard().dailyrewards());
    view().setText("mRemainingDays", fmt::format("{}天", info().monthlycard().leftdays()));
  }

  // A todayreward of 0 or 1 leaves the button enabled, and 2 or more disables it.
  void drawClaimButton() { view().setEnabled("mReceiveBtn", info().monthlycard().todayreward() <= 1); }

  void showReward(const CardRewards& list, int slot) {
    // Slot 1 is element 0. A slot without a reward opens nothing.
    if (const auto* reward = elementAt(list, slot - 1)) host().popups.showResInfo(reward->itemtype(), reward->itemid());
  }

  void onBuyMonthCard() {
    if (hasCard()) return notice("@MonthCardAlreadyGet");
    const MonthlyCardConfig* card = findCard(state_.currentIndex);
    // The call's result only decides on the failure notice; the card itself changes when onBought
    // gets the server's answer. With no config for the tab, nothing happens.
    if (card && !serverData().buyMonthCard(card->monthcardproductinfo().goodsid())) notice("@BuyFailTitle");
  }

  void onBought(const OPMonthlyCardBuyRet& push) {
    state_.unheardPurchase.heard();
    // The state goes in before anything is drawn, as ShowPage and showResult both read the active
    // card from the record. The tab passed next, 1, matters only if the answer names no active
    // card.
    takeCardState(push.monthlycard());
    ShowPage(1);
    rewards().setRewardLogic(push.buyreward());
    showResult("@MonthCardBuySuccessTitle", "@MonthCardBuySuccessExplainTex2", false, activeCard().buyrewards());
  }

  void onReceiveBtn() {
    OPMonthlyCardGetReward request;
    request.set_adventureid(kAdventureId);
    send(OPCODE_MONTHLY_CARD_GET_REWARD_C, request);
  }

  void onClaimed(const OPMonthlyCardGetRewardRet& reply) {
    state_.unheardClaim.heard();
    takeCardState(reply.monthlycard());
    drawClaimButton();
    rewards().setRewardLogic(reply.userreward());
    showResult("@MonthCardRewardTitle", "@MonthCardTodayReward", true, activeCard().dailyrewards());
  }

  void takeCardState(const MonthlyCardInfo& card) { state_.takeCardState(host(), card); }

  void showResult(std::string_view titleKey, std::string_view contentKey, bool claimed, const CardRewards& list) {
    // Written before the push, because the popup reads this result as it enters.
    layer().state<MonthCard2Result>().SetShowInfo(text(titleKey), text(contentKey, activeCost()), claimed, list);
    pages().pushPage(MonthCard2Result::kPageName);
  }

  // The kept record. What it lacks reads as empty: no card, and no rewards.

  const OPMonthlyCardInfoRet& info() const { return orEmpty(state_.MonthCard2Info); }
  // Config id 0 means no card, which is also what an empty record gives.
  bool hasCard() const { return info().monthlycard().currentactivecfgid() != 0; }
  // Positions count from 1, so an active config id of 2 is list index 1. The id thus serves as a
  // place in the list, and the list's order must match it.
  const MonthlyCardConfig* findCard(std::int64_t position) const {
    return elementAt(info().monthlycardconfig(), position - 1);
  }
  const MonthlyCardConfig* findActiveCard() const { return findCard(info().monthlycard().currentactivecfgid()); }
  const MonthlyCardConfig& tabCard() const { return orEmpty(findCard(state_.currentIndex)); }
  const MonthlyCardConfig& activeCard() const { return orEmpty(findActiveCard()); }
  std::string activeCost() const { return findActiveCard() ? std::to_string(activeCard().cost()) : ""; }

  MonthCard2State& state_ = layer().state<MonthCard2State>();
  Chest chest_{host()};
};

}  // namespace

void installMonthCard2(FeatureLayer& layer) {
  layer.definePage<MonthCard2>("MonthCard2");
  // A card bought and a day's reward claimed are the player's whatever page is open: the reward is granted without the
  // result popup, and the page's next entry asks for the cards again, as after one heard.
  UnheardAnswer<OPMonthlyCardBuyRet>::wire(
      layer, OPCODE_MONTHLY_CARD_GET_MONTHLYCARD_S, "MonthCard2.unheardPurchase",
      [](FeatureLayer& of) -> auto& { return of.state<MonthCard2State>().unheardPurchase; },
      [](FeatureLayer& of, const OPMonthlyCardBuyRet& push) {
        // The older page's answers come under the same number with other fields; reading them here
        // would grant rewards from a wrong message.
        if (!of.state<MonthCardInUse>().newer) return;
        of.state<MonthCard2State>().takeCardState(Services(of).host(), push.monthlycard());
        RewardManagerLogic(of).setRewardLogic(push.buyreward());
      });
  UnheardAnswer<OPMonthlyCardGetRewardRet>::wire(
      layer, OPCODE_MONTHLY_CARD_GET_REWARD_S, "MonthCard2.unheardClaim",
      [](FeatureLayer& of) -> auto& { return of.state<MonthCard2State>().unheardClaim; },
      [](FeatureLayer& of, const OPMonthlyCardGetRewardRet& reply) {
        if (!of.state<MonthCardInUse>().newer) return;
        of.state<MonthCard2State>().takeCardState(Services(of).host(), reply.monthlycard());
        RewardManagerLogic(of).setRewardLogic(reply.userreward());
      });
}

}  // namespace qel::activities
