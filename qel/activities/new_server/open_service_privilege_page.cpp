// The new-server privileges: four offers, one a tab, each a list of rows that the server decides.
#include <algorithm>
#include <array>
#include <deque>
#include <functional>

#include "qel/activities/new_server/install.h"
#include "qel/activities/new_server/privilege_offer.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/lists/list.h"
#include "qel/framework/rewards/reward_display.h"

namespace qel::activities {
namespace {

constexpr Request<OPNewServiceGiftInfo> OPCODE_GET_NEWSERVICE_GIFT_INFO_C{50201};
constexpr Reply<OPNewServiceGiftInfoRet> OPCODE_GET_NEWSERVICE_GIFT_INFO_S{50202};
constexpr Request<OPGetNewServiceGiftRewaeds> OPCODE_GET_NEWSERVICE_GIFT_REWARD_C{50203};
constexpr Reply<OPGetNewServiceGiftRewardsRet> OPCODE_GET_NEWSERVICE_GIFT_REWARD_S{50204};
constexpr Request<OPGroupPurchaseInfo> OPCODE_GET_GROUPPURCHASE_INFO_C{50205};
constexpr Reply<OPGroupPurchaseInfoRet> OPCODE_GET_GROUPPURCHASE_INFO_S{50206};
constexpr Request<OPGetGroupPurchaseRewards> OPCODE_GET_GROUPPURCHASE_REWARD_C{50207};
constexpr Reply<OPGetGroupPurchaseRewardsRet> OPCODE_GET_GROUPPURCHASE_REWARD_S{50208};
constexpr Request<OPMonthlyCardPrivilegeInfo> OPCODE_GET_MONTHLYCARDPRIVILEGE_INFO_C{50217};
constexpr Reply<OPMonthlyCardPrivilegeInfoRet> OPCODE_GET_MONTHLYCARDPRIVILEGE_INFO_S{50218};
constexpr Request<OPGetMonthlyCardPrivilegeReward> OPCODE_GET_MONTHLYCARDPRIVILEGE_REWARD_C{50211};
constexpr Reply<OPGetMonthlyCardPrivilegeRewardRet> OPCODE_GET_MONTHLYCARDPRIVILEGE_REWARD_S{50212};
constexpr Request<OPGetDailyGiftInfo> OPCODE_GET_DAILYGIFT_INFO_C{50213};
constexpr Reply<OPGetDailyGiftInfoRet> OPCODE_GET_DAILYGIFT_INFO_S{50214};
constexpr Request<OPGetDailyGiftReward> OPCODE_GET_DAILYGIFT_REWARD_C{50215};
constexpr Reply<OPGetDailyGiftRewardRet> OPCODE_GET_DAILYGIFT_REWARD_S{50216};

// The number of reward slots drawn in a row; rewards past the fourth are not drawn.
constexpr int MAX_REWARD_UNIT_COUNT = 4;

// The values do three jobs: they index ByTab, pick the tab to highlight, and number the text keys
// in ShowPage. Reordering them means reordering kTabs and the layout's tabs and texts as well.
enum class Tab { NEW_SERVICE_GIFT = 1, DAILY_GIFT, GROUP, MONTHLY };

/// One value for each tab.
template <class T>
struct ByTab {
  std::array<T, 4> values{};

  // Tabs count from 1 and the array from 0, so DAILY_GIFT, which is 2, reads values[1].
  constexpr T& operator[](Tab tab) { return values[static_cast<int>(tab) - 1]; }
  constexpr const T& operator[](Tab tab) const { return values[static_cast<int>(tab) - 1]; }
};

// The selector is the button that asks for the tab's offer, and countDown is the key under which
// the tab's timer runs.
struct TabNames {
  std::string_view selector;
  std::string_view countDown;
  std::string_view request;  ///< This and the next name the tab's handlers in the log.
  std::string_view rows;
};

// The entries stand in the order of Tab, because they are found by position and carry no tab of
// their own.
constexpr ByTab<TabNames> kTabs{{{
    {"onNewServerGift", "NewServiceGiftTime", "GetNewServiceGiftInfo", "NewServiceGiftContent"},
    {"onDailyGift", "DailyGiftTime", "GetDailyGiftInfo", "DailyGiftContent"},
    {"on1stChargeGP", "GroupPurchaseTime", "GetGroupPurchaseInfo", "GroupContent"},
    {"onMonCardPref", "MonthlyCardPrivilegeTime", "GetMonthlyCardPrivilegeInfo", "MonthlyContent"},
}}};

/// Kept between openings, as the four count-downs are.
struct PrivilegeState {
  ByTab<PrivilegeOffer> OpenServicePrivilegeInfo;
  ByTab<std::int64_t> TimeLeftTable;            ///< The seconds last drawn or received.
  Tab CurrentTabIndex = Tab::NEW_SERVICE_GIFT;  ///< That of the latest info reply, not of the latest press.
  int currentClickContentId = 0;                ///< The position, from 1, of the row pressed last.
};

/// A claim names its row by position, not by the row's id.
template <class Claim>
Claim claimOf(int position) {
  Claim claim;
  // One message calls the field giftitemid and the others itemid. The test has to be `if
  // constexpr`: the branch not taken is not instantiated, so it may name a setter that the message
  // type lacks.
  if constexpr (std::is_same_v<Claim, OPGetNewServiceGiftRewaeds>) {
    claim.set_giftitemid(position);
  } else {
    claim.set_itemid(position);
  }
  return claim;
}

// Entering the page or pressing a tab sends an info request. The reply is turned into a
// PrivilegeOffer, stored in the layer's state and drawn by ShowPage, and that reply is also what
// switches the tab. A row's button queues the row's position for its tab and sends the claim; a
// reply or a packet error then takes positions from the front of that queue.
class OpenServicePrivilegePage final : public Page {
 public:
  explicit OpenServicePrivilegePage(const PageContext& context) : Page(context, "NewServerPreferential.ptxi") {
    logCreation();
    logSteps({Step::onInit, Step::onLoad, Step::onEnter, Step::onExit, Step::onUnLoad, Step::onReceivePacket});
    wireTab(Tab::NEW_SERVICE_GIFT, OPCODE_GET_NEWSERVICE_GIFT_INFO_C, OPCODE_GET_NEWSERVICE_GIFT_INFO_S,
            OPCODE_GET_NEWSERVICE_GIFT_REWARD_C, OPCODE_GET_NEWSERVICE_GIFT_REWARD_S);
    wireTab(Tab::GROUP, OPCODE_GET_GROUPPURCHASE_INFO_C, OPCODE_GET_GROUPPURCHASE_INFO_S,
            OPCODE_GET_GROUPPURCHASE_REWARD_C, OPCODE_GET_GROUPPURCHASE_REWARD_S);
    wireTab(Tab::MONTHLY, OPCODE_GET_MONTHLYCARDPRIVILEGE_INFO_C, OPCODE_GET_MONTHLYCARDPRIVILEGE_INFO_S,
            OPCODE_GET_MONTHLYCARDPRIVILEGE_REWARD_C, OPCODE_GET_MONTHLYCARDPRIVILEGE_REWARD_S);
    wireTab(Tab::DAILY_GIFT, OPCODE_GET_DAILYGIFT_INFO_C, OPCODE_GET_DAILYGIFT_INFO_S, OPCODE_GET_DAILYGIFT_REWARD_C,
            OPCODE_GET_DAILYGIFT_REWARD_S);
    // The selector "onAdvBtn" is bound twice: on the page it opens the recharge page, and inside a
    // list row, bound below, it claims that row.
    onButton("onAdvBtn", &OpenServicePrivilegePage::recharge);
    list_.onDraw(&OpenServicePrivilegePage::drawRow);
    list_.onButton("onAdvBtn", &OpenServicePrivilegePage::claim);
    list_.onButtons("onRewardQuality", &OpenServicePrivilegePage::onShowResInfo);
  }

 private:
  // The message types differ from tab to tab, so the sends are kept as plain functions and the
  // rest of the page can work with a Tab alone. The opcode is kept beside them so that
  // onPacketError can match a failed request to its tab.
  struct Requests {
    std::function<void()> info;
    std::function<void(int position)> claim;
    int claimOpcode = 0;
  };

  template <class Info, class InfoRet, class Claim, class ClaimRet>
  void wireTab(Tab tab, Request<Info> info, Reply<InfoRet> infoRet, Request<Claim> rowClaim, Reply<ClaimRet> claimRet) {
    // The requests are captured by value because they are parameters of wireTab, which has
    // returned long before a button is pressed.
    requests_[tab] = {[this, info] { send(info, versioned<Info>(1)); },
                      [this, rowClaim](int position) { send(rowClaim, claimOf<Claim>(position)); }, rowClaim.opcode};
    onButton(kTabs[tab].selector, [this, tab] { requestInfo(tab); });
    // The handler carries its own tab, so a late reply is stored under the offer it belongs to,
    // whatever tab was pressed since. The reply's type selects the toOffer overload.
    onReply(infoRet, [this, tab](const InfoRet& reply) { onInfo(tab, toOffer(reply)); });
    onReply(claimRet, [this, tab](const ClaimRet& reply) {
      onClaimed(tab, PrivilegeClaim{reply.iteminfo().cangetreward()}, reply.rewards());
    });
  }

  void onLoad() override {
    Page::onLoad();
    fitScrollView("mContentView");
  }

  void onEnter() override {
    registerPacket();
    // The page asks for the first tab whatever tab was shown last; until the reply comes,
    // CurrentTabIndex keeps its earlier value.
    requestInfo(Tab::NEW_SERVICE_GIFT);
  }

  // A press does not change the tab by itself. When two tabs are pressed quickly, the page ends on
  // the one whose reply arrives last.
  void requestInfo(Tab tab) {
    log("{}.{}", name(), kTabs[tab].request);
    requests_[tab].info();
  }

  void onInfo(Tab tab, PrivilegeOffer offer) {
    host().timers.createTimeCalcultor(kTabs[tab].countDown, offer.activitySurplusTime);
    state_.CurrentTabIndex = tab;
    // onExecute draws a time only when it is lower than the one kept here. Without this reset, a
    // reply with more time than before would leave the display still until the timer had fallen
    // below the old value.
    state_.TimeLeftTable[tab] = offer.activitySurplusTime;
    state_.OpenServicePrivilegeInfo[tab] = std::move(offer);
    ShowPage();
  }

  // Both the headline and the list read the offer through here, so they change together with
  // CurrentTabIndex.
  const PrivilegeOffer& shownOffer() const { return state_.OpenServicePrivilegeInfo[state_.CurrentTabIndex]; }

  void ShowPage() {
    const int tab = static_cast<int>(state_.CurrentTabIndex);
    view().selectTab({"mTab_1", "mTab_2", "mTab_3", "mTab_4"}, tab);
    view().setText("mRechargeGold", shownOffer().headline);
    view().setText("mBtnTex", text("@NewServiceBtnTex"));
    view().setText("mCumulativeValue", text(numbered("@NewServiceContent", tab)));
    view().setText("mExplainTex", text(numbered("@NewServiceTex", tab)));
    // An offer that has ended never ticks, and would leave another tab's time standing.
    if (shownOffer().activitySurplusTime <= 0) drawTimeLeft(0);
    list_.rebuildAllItem();
  }

  // Follows the timer of the tab on show and sets the text only when the time has dropped: with 90
  // kept, a reading of 90 draws nothing and 89 is drawn and kept. A negative reading ends the
  // count-down and removes the timer, so later calls stop at hasKey.
  void onExecute() override {
    TimeCalculator& timers = host().timers;
    const auto key = kTabs[state_.CurrentTabIndex].countDown;
    if (!timers.hasKey(key)) return;
    auto& kept = state_.TimeLeftTable[state_.CurrentTabIndex];
    const auto left = timers.getTimeLeft(key);
    if (left < 0) {
      kept = 0;
      timers.removeTimeCalcultor(key);
    } else if (left < kept) {
      kept = left;
      drawTimeLeft(left);
    }
  }

  void drawTimeLeft(std::int64_t seconds) { view().setText("mCD", common().second2DateString(seconds)); }

  void drawRow(const Row& row, const PrivilegeRow& item) {
    const auto& [key, first, second] = item.condition;
    // The text is given as many figures as the condition holds: one when `second` is empty,
    // otherwise two.
    row.setText("mContentTitle", second ? text(key, first, *second) : text(key, first));
    // Slots without a reward are passed on as null rather than skipped, so that drawRewardSlot is
    // told about them too.
    for (int slot = 1; slot <= MAX_REWARD_UNIT_COUNT; ++slot) drawSlot(row, slot, item.rewardIn(slot));
    drawButton(row, item.canGetReward);
  }

  void drawSlot(const Row& row, int slot, const RewardRecord* record) {
    const auto reward = record ? rewards().findItem(*record) : std::nullopt;
    // A slot is empty when the row has no reward there or when findItem does not know the item.
    // The lines below dereference both pointers, so they rely on drawRewardSlot returning false
    // for an empty reward.
    if (!drawRewardSlot(row, slot, reward)) return;
    row.setText(numbered("mRewardCount", slot), record->count);
    row.setText(numbered("mRewardName", slot), reward->name);
  }

  // Only Claimable enables the button. A value that is neither Claimable nor Claimed leaves it
  // disabled, still with the caption "@Receive".
  void drawButton(const Row& row, PrivilegeClaim state) {
    row.setEnabled("mAdvBtn", state == PrivilegeClaim::Claimable);
    row.setText("mBtnTex", text(state == PrivilegeClaim::Claimed ? "@AlreadyGetReward" : "@Receive"));
  }

  void onShowResInfo(const PrivilegeRow& item, int slot) {
    if (const RewardRecord* record = item.rewardIn(slot)) host().popups.showResInfo(record->type, record->itemId);
  }

  void recharge() {
    log("{}.onAdvBtn", name());
    pages().pushPage("RechargePage");
  }

  // The rows on show belong to the current tab, so the claim is filed under that tab. The button
  // is drawn as claimed at once, which disables it while the reply is awaited. The stored row
  // keeps its old state until then, and this is what lets a redraw bring the button back after a
  // failure.
  void claim(const Row& row, const PrivilegeRow& /*item*/) {
    const Tab tab = state_.CurrentTabIndex;
    log("{}.onAdvBtn", kTabs[tab].rows);
    state_.currentClickContentId = row.index() + 1;
    unanswered_[tab].push_back(state_.currentClickContentId);
    requests_[tab].claim(state_.currentClickContentId);
    drawButton(row, PrivilegeClaim::Claimed);
  }

  /// The reply does not name its row: it answers the tab's oldest claim.
  void onClaimed(Tab tab, PrivilegeClaim state, const OPUserRewardRet& reward) {
    auto& waiting = unanswered_[tab];
    // With claims for rows 3 and 1 under way, the queue is 3, 1: the first reply goes to index 2
    // and leaves 1 waiting. With an empty queue the row pressed last is taken instead.
    const int index = (waiting.empty() ? state_.currentClickContentId : waiting.front()) - 1;
    if (!waiting.empty()) waiting.pop_front();
    // The offer may have been replaced by a newer reply since the press, so the position is looked
    // up again and may find no row. The reward below is shown either way.
    if (PrivilegeRow* item = elementAt(state_.OpenServicePrivilegeInfo[tab].rewardContentItems, index)) {
      item->canGetReward = state;
      // A refused claim gets its button back at once, rather than reading as claimed until the row is drawn again.
      if (state != PrivilegeClaim::Claimed && tab == state_.CurrentTabIndex) list_.redraw(index);
    }
    rewards().setRewardLogic(reward,
                             {.title = "@NewServiceRewardTitle1", .content = "@AccumulationLoginRewardContent"});
  }

  /// A claim that failed was never granted: its row is drawn as it stands, so that it can be claimed again. A failure
  /// that names its request is that of the oldest claim of its tab alone; the failure of another request leaves the
  /// claims on their way. One that names none is taken as every claim's, as it always was.
  void onPacketError() override {
    const std::optional<int> failed = FailingRequest::named(layer());
    for (const Tab tab : {Tab::NEW_SERVICE_GIFT, Tab::DAILY_GIFT, Tab::GROUP, Tab::MONTHLY}) {
      auto& waiting = unanswered_[tab];
      // A failure that names opcode 50215, for example, passes over the other three tabs and ends
      // one daily gift claim.
      if (failed && *failed != requests_[tab].claimOpcode) continue;
      // The count is fixed before the loop because each pass shortens the queue. The minimum with
      // 1 makes it 0 when no claim is waiting, so front() is not called on an empty queue.
      const auto ended = failed ? std::min<std::size_t>(waiting.size(), 1) : waiting.size();
      for (std::size_t i = 0; i < ended; ++i) {
        // The list holds the rows of the current tab alone, so a position from another tab would
        // redraw the wrong row. Those rows are drawn from the stored state when their tab is
        // shown.
        if (tab == state_.CurrentTabIndex) list_.redraw(waiting.front() - 1);
        waiting.pop_front();
      }
    }
  }

  // Leaving the page forgets the claims under way; a reply handled after that finds an empty queue
  // and falls back on currentClickContentId.
  void onExit() override { unanswered_ = {}; }

  PrivilegeState& state_ = layer().state<PrivilegeState>();
  ByTab<Requests> requests_;
  ByTab<std::deque<int>> unanswered_;  ///< The positions of the claims under way, oldest first.
  // The rows come from a function, not a fixed vector, so a rebuild picks up whichever offer is
  // current. The `const auto&` return type matters: without it the lambda would return a copy of
  // the rows on each call.
  List<PrivilegeRow> list_{*this,
                           {.scrollView = "mContentView",
                            .rowLayout = "NewServerPreferentialC.ptxi",
                            .index = RowIndex::Placement,
                            .recalculate = Recalculate::After,
                            .swallow = true},
                           [this]() -> const auto& { return shownOffer().rewardContentItems; }};
};

}  // namespace

void installOpenServicePrivilegePage(FeatureLayer& layer) {
  layer.definePage<OpenServicePrivilegePage>("OpenServicePrivilegePage");
}

}  // namespace qel::activities
