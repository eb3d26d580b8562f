// The cumulative login ladder: one step for each number of days on which the player has logged in.
#include <algorithm>
#include <map>

#include "qel/activities/common/ladder_page.h"
#include "qel/activities/login/install.h"
#include "qel/framework/common/json.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/common/text.h"
#include "qel/framework/rewards/reward_manager_logic.h"
#include "qel/protocol/AccumulationLogin_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPAccumulationLoginInfo> OPCODE_ACCUMULATION_LOGIN_INFO_C{247};
constexpr Reply<OPAccumulationLoginInfoRet> OPCODE_ACCUMULATION_LOGIN_INFO_S{248};
constexpr Request<OPAccumulationLoginGetReward> OPCODE_ACCUMULATION_LOGIN_GET_REWARD_C{249};
constexpr Reply<OPAccumulationLoginGetRewardRet> OPCODE_ACCUMULATION_LOGIN_GET_REWARD_S{250};

constexpr int kAdventureId = 4;
constexpr LadderLayouts kLayouts{.page = "AccumulateLoginPage.ptxi",
                                 .scrollView = "mMemberContent",
                                 .row = "AccumulateLoginContent.ptxi",
                                 .claimSelector = "onRewardBtn"};

/// Kept between openings, so that a reopened page draws without asking.
struct AccumulationLoginState {
  Ladder AccumulationLoginRewards;
  std::map<int, StepStatus> AccumulationStatusLogin;  ///< By step id; empty until the first reply.
  int nextAwardItem = 1;
  TenMinuteRule tenMinutes;
  RequestThrottle throttle{"AccumulationLoginTimer"};
  /// A claim answered while no visit of the page was there to hear it: entering within ten minutes asks nothing, so
  /// nothing else would bring what it gave.
  UnheardAnswer<OPAccumulationLoginGetRewardRet> unheardClaim;

  /// Each step's status by a login status; false, and nothing changes, where it tells no number of days.
  bool markSteps(std::string_view loginStatus) {
    const auto marks = json::decode(loginStatus);
    const auto days = marks ? marks->number("c") : std::nullopt;
    if (!days) return false;
    sortLadder(AccumulationLoginRewards);
    for (const LadderStep& step : AccumulationLoginRewards) {
      AccumulationStatusLogin[step.id] = stepStatus(step.threshold <= *days, marks->number(step.index) == 1);
    }
    return true;
  }
};

class AccumulationLogin final : public LadderPage {
 public:
  explicit AccumulationLogin(const PageContext& context)
      : LadderPage(context, kLayouts, context.layer.state<AccumulationLoginState>().AccumulationLoginRewards) {
    onReply(OPCODE_ACCUMULATION_LOGIN_INFO_S, &AccumulationLogin::onStatus);
    onReply(OPCODE_ACCUMULATION_LOGIN_GET_REWARD_S, &AccumulationLogin::onClaimed);
  }

 private:
  void onEnter() override {
    state_.unheardClaim.applyUnheard();
    registerPacket();
    readLadderOnce(host(), "AccumulationLoginConfig.txt", ladder_);
    if (!state_.tenMinutes.letsThrough(host())) return rebuildAllItem();
    sendLoginInfo();
  }

  void sendLoginInfo() {
    if (!state_.throttle.letsThrough(host())) return rebuildAllItem();
    send(OPCODE_ACCUMULATION_LOGIN_INFO_C, versioned<OPAccumulationLoginInfo>(1));
  }

  void onStatus(const OPAccumulationLoginInfoRet& reply) {
    if (!state_.markSteps(reply.loginstatus())) {
      if (reply.loginstatus().empty()) {
        log("AccumulationLogin: the login status is empty");
      } else {
        log("AccumulationLogin: the login status is unreadable: {}", forLog(reply.loginstatus()));
      }
      return rebuildAllItem();
    }
    const auto isClaimed = [this](const LadderStep& step) { return statusOf(step) == StepStatus::Claimed; };
    if (std::ranges::all_of(ladder_, isClaimed)) return finish(kAdventureId);
    state_.nextAwardItem = startRow();
    rebuildAllItem();
  }

  void rebuildAllItem() { list_.rebuildAround(state_.nextAwardItem); }

  StepStatus statusOf(const LadderStep& step) const override {
    const StepStatus* status = valueAt(state_.AccumulationStatusLogin, step.id);
    return status ? *status : StepStatus::Locked;
  }

  void drawStep(const Row& row, const LadderStep& step, StepStatus status) override {
    row.setEnabled("mRewardBtn", status == StepStatus::Claimable);
    row.setText("mRewardBtnName", text(claimCaption(status)));
    row.setText("mDaysNum", text("@AccumulateLoginDayItem", step.thresholdText));
  }

  void claim(const LadderStep& step) override {
    auto request = versioned<OPAccumulationLoginGetReward>(1);
    request.set_id(step.id);
    send(OPCODE_ACCUMULATION_LOGIN_GET_REWARD_C, request);
  }

  void onClaimed(const OPAccumulationLoginGetRewardRet& reply) {
    state_.unheardClaim.heard();
    state_.throttle.clear(host());
    serverData().deductTipCountByAdventureID(kAdventureId);
    rewards().setRewardLogic(reply.userreward(),
                             {.title = "@AccumulationLoginRewardTitle", .content = "@AccumulationLoginRewardContent"});
    sendLoginInfo();
  }

  AccumulationLoginState& state_ = layer().state<AccumulationLoginState>();
};

}  // namespace

void installAccumulationLogin(FeatureLayer& layer) {
  layer.definePage<AccumulationLogin>("AccumulationLogin");
  // A day's reward claimed is the player's whatever page is open, granted without the popup that lists it; the steps
  // follow the answer's login status, which the page back draws, and its next request goes through the throttle.
  UnheardAnswer<OPAccumulationLoginGetRewardRet>::wire(
      layer, OPCODE_ACCUMULATION_LOGIN_GET_REWARD_S, "AccumulationLogin.unheardClaim",
      [](FeatureLayer& of) -> auto& { return of.state<AccumulationLoginState>().unheardClaim; },
      [](FeatureLayer& of, const OPAccumulationLoginGetRewardRet& reply) {
        const Services services(of);
        AccumulationLoginState& state = of.state<AccumulationLoginState>();
        state.throttle.clear(services.host());
        services.serverData().deductTipCountByAdventureID(kAdventureId);
        RewardManagerLogic(of).setRewardLogic(reply.userreward());
        state.markSteps(reply.loginstatus());
      });
}

}  // namespace qel::activities
