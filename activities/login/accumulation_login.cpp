// The cumulative login ladder: one step for each number of days on which the player has logged in.
#include <algorithm>

#include "activities/login/install.h"
#include "activities/login/ladder.h"
#include "framework/common/json.h"
#include "framework/common/request_rules.h"
#include "protocol/AccumulationLogin_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPAccumulationLoginInfo> OPCODE_ACCUMULATION_LOGIN_INFO_C{247};
constexpr Reply<OPAccumulationLoginInfoRet> OPCODE_ACCUMULATION_LOGIN_INFO_S{248};
constexpr Request<OPAccumulationLoginGetReward> OPCODE_ACCUMULATION_LOGIN_GET_REWARD_C{249};
constexpr Reply<OPAccumulationLoginGetRewardRet> OPCODE_ACCUMULATION_LOGIN_GET_REWARD_S{250};

constexpr int kAdventureId = 4;

/// Kept between openings, so that a reopened page draws without asking.
struct AccumulationLoginState {
  Ladder AccumulationLoginRewards;
  int nextAwardItem = 1;
  TenMinuteRule tenMinutes;
  RequestThrottle throttle{"AccumulationLoginTimer"};
};

/// A step that the days do not reach is locked even when it is marked as claimed.
StepStatus statusOf(const LadderStep& step, double daysLoggedIn, const json::Object& marks) {
  // The order of the tests decides. With a threshold of 7 and index "3", 5 days give Locked
  // whatever the marks say; 7 days give Claimed if "3" is marked 1, and Claimable if the mark is
  // missing or differs.
  if (step.threshold > daysLoggedIn) return StepStatus::Locked;
  return marks.number(step.index) == 1 ? StepStatus::Claimed : StepStatus::Claimable;
}

// Entering either redraws the kept ladder or asks the server. The status reply is the one place
// where steps change status, so a claim does not mark its step: it asks for the status again.
class AccumulationLogin final : public Page {
 public:
  explicit AccumulationLogin(const PageContext& context) : Page(context, "AccumulateLoginPage.ptxi") {
    logCreation();
    logSteps({Step::onGameMessage, Step::onExit, Step::onUnLoad});
    onButton("onClose", &AccumulationLogin::close);
    onReply(OPCODE_ACCUMULATION_LOGIN_INFO_S, &AccumulationLogin::onStatus);
    onReply(OPCODE_ACCUMULATION_LOGIN_GET_REWARD_S, &AccumulationLogin::onClaimed);
    list_.onDraw(&AccumulationLogin::drawRow);
    list_.onButton("onRewardBtn", &AccumulationLogin::claim);
    list_.onButtons("onRewardQuality", &AccumulationLogin::showReward);
  }

 private:
  void onEnter() override {
    registerPacket();
    readLadderOnce(host(), "AccumulationLoginConfig.txt", ladder_);
    // Entry passes two gates, this rule and then the throttle in sendLoginInfo. Whichever refuses,
    // the kept ladder is drawn instead.
    if (!state_.tenMinutes.letsThrough(host())) return rebuildAllItem();
    sendLoginInfo();
  }

  void sendLoginInfo() {
    if (!state_.throttle.letsThrough(host())) return rebuildAllItem();
    send(OPCODE_ACCUMULATION_LOGIN_INFO_C, versioned<OPAccumulationLoginInfo>(1));
  }

  void onStatus(const OPAccumulationLoginInfoRet& reply) {
    const auto marks = json::decode(reply.loginstatus());
    // The day count sits under "c" in the same object as the marks. Without it no status is
    // touched, and the list shows the previous ones.
    const auto days = marks ? marks->number("c") : std::nullopt;
    if (!days) {
      log("AccumulationLogin: the login status is unreadable");
      return rebuildAllItem();
    }
    // Has to run before startRow, which counts on descending thresholds. Until the first readable
    // reply the ladder stays in the order of its ids.
    sortLadder(ladder_);
    for (LadderStep& step : ladder_) step.status = statusOf(step, *days, *marks);
    // With every step claimed, the activity's entry is removed and the page closes instead of
    // drawing. An empty ladder takes this path too, as 0 equals 0.
    if (std::ranges::count(ladder_, StepStatus::Claimed, &LadderStep::status) == std::ssize(ladder_)) {
      serverData().removeAdventureItemInfoByAdventureId(kAdventureId);
      return close();
    }
    state_.nextAwardItem = startRow(ladder_);
    rebuildAllItem();
  }

  void rebuildAllItem() { list_.rebuildAround(state_.nextAwardItem); }

  void drawRow(const Row& row, const LadderStep& step) {
    rewards().setRewardContainerRender(getResTable(step.rewardContent), row, kLadderSlots);
    row.setEnabled("mRewardBtn", step.status == StepStatus::Claimable);
    // A locked step has the same caption as a claimable one; the disabled button tells them apart.
    row.setText("mRewardBtnName", text(step.status == StepStatus::Claimed ? "@AlreadyGetReward" : "@GetReward"));
    row.setText("mDaysNum", text("@AccumulateLoginDayItem", step.thresholdText));
  }

  void showReward(const LadderStep& step, int slot) { rewards().showResInfoByRewardContent(step.rewardContent, slot); }

  void claim(const LadderStep& step) {
    auto request = versioned<OPAccumulationLoginGetReward>(1);
    request.set_id(step.id);
    send(OPCODE_ACCUMULATION_LOGIN_GET_REWARD_C, request);
  }

  void onClaimed(const OPAccumulationLoginGetRewardRet& reply) {
    // Must come before the request below: a throttle still running could hold it back, and the
    // claimed step would go on showing as claimable.
    state_.throttle.clear(host());
    serverData().deductTipCountByAdventureID(kAdventureId);
    rewards().setRewardLogic(reply.userreward(),
                             {.title = "@AccumulationLoginRewardTitle", .content = "@AccumulationLoginRewardContent"});
    sendLoginInfo();
  }

  // Members are initialised in the order of their declaration: the ladder refers into the state
  // and the list is given the ladder, so these three must keep their order.
  AccumulationLoginState& state_ = layer().state<AccumulationLoginState>();
  Ladder& ladder_ = state_.AccumulationLoginRewards;
  List<LadderStep> list_{*this, ladderList("mMemberContent", "AccumulateLoginContent.ptxi", 3), ladder_};
};

}  // namespace

void installAccumulationLogin(FeatureLayer& layer) { layer.definePage<AccumulationLogin>("AccumulationLogin"); }

}  // namespace qel::activities
