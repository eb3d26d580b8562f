// The check-in ladder: one step a day, of which only today's can be claimed.
#include <algorithm>
#include <cstdint>

#include "qel/activities/common/ladder_page.h"
#include "qel/activities/login/install.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/rewards/reward_manager_logic.h"
#include "qel/protocol/ContinueCheckin_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPContinueCheckinInfo> OPCODE_ADVENTURE_CONTINUELOGIN_GET_INFO_C{185};
constexpr Reply<OPContinueCheckinInfoRet> OPCODE_ADVENTURE_CONTINUELOGIN_GET_INFORET_S{186};
constexpr Request<OPCheckinGetReward> OPCODE_ADVENTURE_CONTINUELOGIN_REWARD_C{187};
constexpr Reply<OPCheckinGetRewardRet> OPCODE_ADVENTURE_CONTINUELOGIN_REWARDRET_S{188};

constexpr int kAdventureId = 6;
constexpr LadderLayouts kLayouts{.page = "ContinueLoginReward.ptxi",
                                 .scrollView = "mContent",
                                 .row = "ContinueLoginRewardContent.ptxi",
                                 .claimSelector = "onGetRewardBtn",
                                 .shown = 6};

struct CheckinStatus {
  int checkinDay = 0;
  int isCheckined = 0;  ///< 1 once that day has been claimed.

  int daysCheckedIn() const { return checkinDay > 0 ? checkinDay - (isCheckined == 1 ? 0 : 1) : 0; }
  StepStatus ofDay(double day) const { return stepStatus(day <= checkinDay, day < checkinDay || isCheckined == 1); }

  /// A day that waits to be claimed opens at the top of the view, as far as a week's ladder can scroll, and never
  /// above the top of the list, where the view would show nothing.
  Point opening(const ListMetrics& list) const {
    constexpr std::int64_t kWeek = 7;
    constexpr std::int64_t kFewestRowsDown = 3;
    if (checkinDay == 0 || isCheckined != 0) return list.top();
    const std::int64_t rowsDown = std::max(kWeek + 1 - checkinDay, kFewestRowsDown);
    if (rowsDown >= list.count) return list.top();
    return list.topOfRow(static_cast<float>(rowsDown));
  }
};

/// Kept between openings, so that a reopened page draws without asking.
struct CheckinState {
  Ladder ContinueLoginRewardInfo;
  CheckinStatus ContinueLoginRewardStatus;
  TenMinuteRule tenMinutes;
  RequestThrottle throttle{"ContinueCheckinLoginPageTimer"};
  /// A check-in answered while no visit of the page was there to hear it: entering within ten minutes asks nothing, so
  /// nothing else would bring what it gave.
  UnheardAnswer<OPCheckinGetRewardRet> unheardClaim;

  /// What a check-in's answer changes, heard by the page or not, but the popup.
  void takeClaimed(const Services& services, const OPCheckinGetRewardRet& reply) {
    throttle.clear(services.host());
    ContinueLoginRewardStatus = {reply.checkinday(), reply.ischeckined()};
    services.serverData().deductTipCountByAdventureID(kAdventureId);
  }
};

std::string_view checkinCaption(StepStatus status) {
  if (status == StepStatus::Locked) return "@ContinueLoginUnCheckin";
  return status == StepStatus::Claimed ? "@AlreadyCheckin" : "@ContinueLoginCheckin";
}

class ContinueCheckinLoginPage final : public LadderPage {
 public:
  explicit ContinueCheckinLoginPage(const PageContext& context)
      : LadderPage(context, kLayouts, context.layer.state<CheckinState>().ContinueLoginRewardInfo) {
    onReply(OPCODE_ADVENTURE_CONTINUELOGIN_GET_INFORET_S, &ContinueCheckinLoginPage::onStatus);
    onReply(OPCODE_ADVENTURE_CONTINUELOGIN_REWARDRET_S, &ContinueCheckinLoginPage::onClaimed);
  }

 private:
  void onEnter() override {
    state_.unheardClaim.applyUnheard();
    registerPacket();
    drawDescription();
    readLadderOnce(host(), "AdventureContinueLoginConifg.txt", ladder_);
    if (!state_.tenMinutes.letsThrough(host())) return refreshPage();
    sendLoginInfo();
  }

  void sendLoginInfo() {
    if (!state_.throttle.letsThrough(host())) return refreshPage();
    send(OPCODE_ADVENTURE_CONTINUELOGIN_GET_INFO_C, versioned<OPContinueCheckinInfo>(1));
  }

  void onStatus(const OPContinueCheckinInfoRet& reply) {
    status_ = {reply.checkinday(), reply.ischeckined()};
    refreshPage();
  }

  void refreshPage() {
    sortLadder(ladder_);
    list_.rebuildAllItem([this](const ListMetrics& list) { return status_.opening(list); });
    drawDescription();
  }

  void drawDescription() { view().setText("mLoginX", text("@youhaveloginxdays", status_.daysCheckedIn())); }

  StepStatus statusOf(const LadderStep& step) const override { return status_.ofDay(step.threshold); }

  void drawStep(const Row& row, const LadderStep& step, StepStatus status) override {
    row.setText("mDays", text("@AdventureContinueLoginDes", step.thresholdNumber()));
    row.setText("mGetRewardLable", text(checkinCaption(status)));
    row.setEnabled("mGetReward", status == StepStatus::Claimable);
  }

  void claim(const LadderStep& step) override {
    if (statusOf(step) != StepStatus::Claimable) return notice("@ContinueLoginCheckinErr");
    auto request = versioned<OPCheckinGetReward>(1);
    request.set_id(step.id);
    send(OPCODE_ADVENTURE_CONTINUELOGIN_REWARD_C, request);
  }

  void onClaimed(const OPCheckinGetRewardRet& reply) {
    state_.unheardClaim.heard();
    state_.throttle.clear(host());
    rewards().setRewardLogic(reply.userreward(),
                             {.title = "@dayUpRewardRewardTitle", .content = "@dayUpRewardRewardContent"});
    state_.takeClaimed(*this, reply);
    refreshPage();
  }

  CheckinState& state_ = layer().state<CheckinState>();
  CheckinStatus& status_ = state_.ContinueLoginRewardStatus;
};

}  // namespace

void installContinueCheckinLoginPage(FeatureLayer& layer) {
  layer.definePage<ContinueCheckinLoginPage>("ContinueCheckinLoginPage");
  // A day's check-in is the player's whatever page is open: its reward is granted without the popup that lists it, and
  // the page back draws the days that the answer counts.
  UnheardAnswer<OPCheckinGetRewardRet>::wire(
      layer, OPCODE_ADVENTURE_CONTINUELOGIN_REWARDRET_S, "ContinueCheckinLoginPage.unheardClaim",
      [](FeatureLayer& of) -> auto& { return of.state<CheckinState>().unheardClaim; },
      [](FeatureLayer& of, const OPCheckinGetRewardRet& reply) {
        RewardManagerLogic(of).setRewardLogic(reply.userreward());
        of.state<CheckinState>().takeClaimed(Services(of), reply);
      });
}

}  // namespace qel::activities
