// The level-up ladder: one step for each of some player levels.
#include <algorithm>

#include "qel/activities/common/ladder_page.h"
#include "qel/activities/growth/install.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/common/request_rules.h"
#include "qel/framework/rewards/reward_manager_logic.h"
#include "qel/protocol/AdventureLevelUpReward_pb.pb.h"

namespace qel::activities {
namespace {

constexpr Request<OPAdventureLevelUpRewardInfo> OPCODE_ADVENTURE_LEVEL_UP_REWARD_C{153};
constexpr Reply<OPAdventureLevelUpRewardInfoRet> OPCODE_ADVENTURE_LEVEL_UP_REWARDRET_S{154};
constexpr Request<OPAdventureLevelUpGetReward> OPCODE_ADVENTURE_LEVEL_UP_GET_REWARD_C{155};
constexpr Reply<OPAdventureLevelUpGetRewardRet> OPCODE_ADVENTURE_LEVEL_UP_GET_REWARDRET_S{156};

constexpr int kAdventureId = 5;
constexpr LadderLayouts kLayouts{.page = "LevelUpReward.ptxi",
                                 .scrollView = "levelUpContent",
                                 .row = "LevelUpRewardItem.ptxi",
                                 .claimSelector = "getRewardBtn"};

/// Kept between openings, so that a page reopened at the same level draws without asking.
struct LevelUpState {
  Ladder LevelUpRewardsInfo;
  ClaimedSteps LevelUpRewardStatus;
  LevelChangeRule levelChange;
  /// A claim answered while no visit of the page was there to hear it: entering at the same level asks nothing, so
  /// nothing else would bring what it gave.
  UnheardAnswer<OPAdventureLevelUpGetRewardRet> unheardClaim;

  /// The steps that a claim's answer lists as claimed, heard by the page or not; whether that is every step.
  bool takeClaimed(const OPAdventureLevelUpGetRewardRet& reply) {
    LevelUpRewardStatus.mark(reply.recvrewarditemids());
    return reply.recvrewarditemids_size() == std::ssize(LevelUpRewardsInfo);
  }
};

std::string_view markOf(StepStatus status) {
  if (status == StepStatus::Locked) return "mCantGetNode";
  return status == StepStatus::Claimed ? "mReachNode" : "mReceiveNode";
}

class LevelUpRewardPage final : public LadderPage {
 public:
  explicit LevelUpRewardPage(const PageContext& context)
      : LadderPage(context, kLayouts, context.layer.state<LevelUpState>().LevelUpRewardsInfo) {
    onReply(OPCODE_ADVENTURE_LEVEL_UP_REWARDRET_S, &LevelUpRewardPage::onStatus);
    onReply(OPCODE_ADVENTURE_LEVEL_UP_GET_REWARDRET_S, &LevelUpRewardPage::onClaimed);
  }

 private:
  void onEnter() override {
    state_.unheardClaim.applyUnheard();
    registerPacket();
    readLadderOnce(host(), "LevelUpRewardConfig.txt", ladder_);
    if (!state_.levelChange.letsThrough(host())) return rebuildAllItem();
    send(OPCODE_ADVENTURE_LEVEL_UP_REWARD_C, versioned<OPAdventureLevelUpRewardInfo>(1));
  }

  void onStatus(const OPAdventureLevelUpRewardInfoRet& reply) {
    state_.LevelUpRewardStatus.mark(reply.recvrewarditemids());
    rebuildAllItem();
  }

  void rebuildAllItem() {
    sortLadder(ladder_);
    list_.rebuildAround(startRow());
  }

  StepStatus statusOf(const LadderStep& step) const override {
    return state_.LevelUpRewardStatus.statusAt(player().level, step);
  }

  void drawStep(const Row& row, const LadderStep& step, StepStatus status) override {
    const View::Names titles{"mLevelUpConditionTex", "mLevelUpConditionTex1"};
    const View::Names marks{"mReachNode", "mReceiveNode", "mCantGetNode"};
    const auto exists = [&row](std::string_view name) { return row.node(name) != nullptr; };
    if (std::ranges::all_of(titles, exists)) {
      for (const auto title : titles) row.setText(title, text("@LevelUpItemTitle", step.thresholdNumber()));
    }
    if (std::ranges::all_of(marks, exists)) row.setVisible(marks, false);
    row.setVisible(markOf(status), true);
    row.setText("mGetRewardLable", text(claimCaption(status)));
    row.setEnabled("getReward", status == StepStatus::Claimable);
  }

  void claim(const LadderStep& step) override {
    if (statusOf(step) != StepStatus::Claimable) return notice("@LevelUpRewardError");
    auto request = versioned<OPAdventureLevelUpGetReward>(1);
    request.set_rewarditemid(step.id);
    send(OPCODE_ADVENTURE_LEVEL_UP_GET_REWARD_C, request);
  }

  void onClaimed(const OPAdventureLevelUpGetRewardRet& reply) {
    state_.unheardClaim.heard();
    rewards().setRewardLogic(reply.userreward(),
                             {.title = "@LevelUpRewardRewardTitle", .content = "@LevelUpRewardRewardContent"});
    if (state_.takeClaimed(reply)) finish(kAdventureId);
    serverData().deductTipCountByAdventureID(kAdventureId);
    rebuildAllItem();
  }

  LevelUpState& state_ = layer().state<LevelUpState>();
};

}  // namespace

void installLevelUpRewardPage(FeatureLayer& layer) {
  layer.definePage<LevelUpRewardPage>("LevelUpRewardPage");
  // A step's reward claimed is the player's whatever page is open, granted without the popup that lists it, and the
  // page back draws the step claimed; with every step claimed the activity ends, as the page would.
  UnheardAnswer<OPAdventureLevelUpGetRewardRet>::wire(
      layer, OPCODE_ADVENTURE_LEVEL_UP_GET_REWARDRET_S, "LevelUpRewardPage.unheardClaim",
      [](FeatureLayer& of) -> auto& { return of.state<LevelUpState>().unheardClaim; },
      [](FeatureLayer& of, const OPAdventureLevelUpGetRewardRet& reply) {
        const Services services(of);
        RewardManagerLogic(of).setRewardLogic(reply.userreward());
        if (of.state<LevelUpState>().takeClaimed(reply)) {
          services.serverData().removeAdventureItemInfoByAdventureId(kAdventureId);
        }
        services.serverData().deductTipCountByAdventureID(kAdventureId);
      });
}

}  // namespace qel::activities
