// The worship hall: once a day a member pays contribution for a reward.
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/rewards/reward_manager_logic.h"
#include "qel/league/buildings/install.h"
#include "qel/league/common/buildings.h"
#include "qel/league/common/league_page.h"

namespace qel::league {
namespace {

constexpr Request<OPAllianceCanBai> OPCODE_CANBAI_ALLIANCE_C{40021};
constexpr Reply<OPAllianceCanBaiRet> OPCODE_CANBAI_ALLIANCE_S{40022};
constexpr Request<OPToVardun> OPCODE_TO_ALLIANCE_VARDUN_C{40035};
constexpr Reply<OPToVardunRet> OPCODE_TO_ALLIANCE_VARDUN_S{40036};

constexpr int kWorshipCost = 50;  ///< Only shown: the server judges.

/// The hall as a reply tells it.
using LeagueWorshipInfo = AllianceVardunPro;

/// What every answer of the hall keeps of it, heard by the page or not: the league's construction value.
void keepHall(FeatureLayer& layer, const LeagueWorshipInfo& hall) {
  layer.state<League>().LeagueBasicInfo.buildValue = hall.alliancecontribution();
}

class LeagueWorshipPage final : public LeaguePage {
 public:
  explicit LeagueWorshipPage(const PageContext& context) : LeaguePage(context, "LeagueWorshipPage.ptxi") {
    onButton("onConstructionBtn", [this] { send(OPCODE_CANBAI_ALLIANCE_C, versioned<OPAllianceCanBai>(1)); });
    wireBottomBar(ChatButton::Unhandled);
    onReply(OPCODE_CANBAI_ALLIANCE_S, &LeagueWorshipPage::onWorshipped);
    onReply(OPCODE_TO_ALLIANCE_VARDUN_S, [this](const OPToVardunRet& reply) { onHall(reply.alliancevardunpro()); });
  }

 private:
  void onEnter() override {
    layer().state<UnheardAnswer<OPAllianceCanBaiRet>>().applyUnheard();
    registerPacket();
    send(OPCODE_TO_ALLIANCE_VARDUN_C, versioned<OPToVardun>(1));
  }

  void onHall(const LeagueWorshipInfo& hall) {
    keepHall(layer(), hall);
    view().setText("mLevel", league().getBuildLevelByType(LeagueBuildType::Worship));
    view().setText("mContributionNum", hall.playercontribution());
    drawBalances(*this);
    view().setText("mTotalCstionNum", hall.alliancecontribution());
    drawUpgradeCost(*this, "mUpgradeNum", LeagueBuildType::Worship, hall.level());
    view().setText("mRewardNum", hall.lastcount());
    view().setText("mTime", text("@VisitTime"));
    view().setText("mNeedConstructionNum", kWorshipCost);
    const bool hasWorshipped = hall.iscanbai();
    view().setEnabled("mConstructionBtn", !hasWorshipped);
    if (hasWorshipped && view().imageButton("mConstructionBtn")) serverData().refreshRedFlagByNetWork();
    view().setText("mConstrctionTex", text(hasWorshipped ? "@AlreadyWorship" : "@Worship"));
    showBottomBar();
  }

  void onWorshipped(const OPAllianceCanBaiRet& reply) {
    layer().state<UnheardAnswer<OPAllianceCanBaiRet>>().heard();
    rewards().setRewardLogic(reply.rewardinfo(),
                             {.title = "@LeagueWorshipRewardRewardTitle", .content = "@LevelUpRewardRewardContent"});
    onHall(reply.alliancevardunpro());
  }
};

}  // namespace

void installWorshipHall(FeatureLayer& layer) {
  layer.definePage<LeagueWorshipPage>("LeagueWorshipPage");
  // The worship's reward is the player's whatever page is open, and the league's construction value follows the
  // answer; no popup lists the reward, and entering asks for the hall.
  UnheardAnswer<OPAllianceCanBaiRet>::wire(
      layer, OPCODE_CANBAI_ALLIANCE_S, "LeagueWorshipPage.unheard",
      [](FeatureLayer& of) -> auto& { return of.state<UnheardAnswer<OPAllianceCanBaiRet>>(); },
      [](FeatureLayer& of, const OPAllianceCanBaiRet& reply) {
        RewardManagerLogic(of).setRewardLogic(reply.rewardinfo());
        keepHall(of, reply.alliancevardunpro());
      });
}

}  // namespace qel::league
