// The dungeon's two read-only popups: a stage's rewards, and the members' damage.
#include "qel/framework/player/line_up.h"
#include "qel/framework/rewards/reward_display.h"
#include "qel/league/common/league_list.h"
#include "qel/league/common/league_page.h"
#include "qel/league/dungeon/battle_content.h"
#include "qel/league/dungeon/install.h"

namespace qel::league {
namespace {

constexpr Request<OPAllianceBattleRankInfo> OPCODE_LEAGUEBATTLE_RANK_ENTER_INFO_C{50159};
constexpr Reply<OPAllianceBattleRankInfoRet> OPCODE_LEAGUEBATTLE_RANK_ENTER_INFO_S{50160};

constexpr int kListViews = 3;
// A row has slots numbered 1 to 5. Five records fill them all, while a sixth makes drawRow give a
// notice instead of drawing items.
constexpr int kRewardSlots = 5;

// The member pointer picks a field of StageConfig, not a value, so one drawRow serves all the
// captions and reads from whichever stage is chosen at that moment.
struct RewardKind {
  std::string_view caption;
  std::string StageConfig::*rewardText;
};

/// From the bottom up.
constexpr RewardKind kRewardKinds[] = {{"@LeagueBattleWinReward", &StageConfig::winReward},
                                       {"@LeagueBattleHighDamageReward", &StageConfig::highDamageReward},
                                       {"@LeagueBattleFightReward", &StageConfig::fightReward}};

// The rows are the fixed table above. What changes between openings is the chosen stage, which is
// read from the layer's shared LeagueBattleContent, so this page sends no request.
class LeagueBattleRewardPage final : public CommonPage {
 public:
  explicit LeagueBattleRewardPage(const PageContext& context)
      : CommonPage(context, {.ptxiFile = "LeagueCareerBattleRewardPopUp.ptxi"}) {
    onButton("onClose", &LeagueBattleRewardPage::close);
    list_.onDraw(&LeagueBattleRewardPage::drawRow);
  }

 private:
  // Rows look up the chosen stage while they are drawn, so this rebuild is what brings in the
  // rewards of a newly chosen one.
  void onEnter() override { list_.rebuildAllItem(); }

  void drawRow(const Row& row, const RewardKind& kind) {
    row.setText("mCareerBattleRewardCT", text(kind.caption));
    // Null when there is no config for the chosen stage. The records then stay empty, and the
    // slots are still drawn, each from a lookup in an empty list.
    const StageConfig* config = layer().state<LeagueBattleContent>().chosenStageConfig();
    const auto records =
        config && row.label("mCareerBattleRewardCT") ? getResTable(config->*kind.rewardText) : RewardRecords();
    // Returns before any slot is touched, so with 6 records the row has its caption but no item of
    // this stage.
    if (std::ssize(records) > kRewardSlots) return noticeText("Overflow Items");
    for (int slot = 1; slot <= kRewardSlots; ++slot) drawSlot(row, slot, rewards().findItemAt(records, slot));
  }

  // The item is dereferenced only once drawRewardSlot has returned true, so that result must imply
  // an item. On false the count and name are left alone.
  static void drawSlot(const Row& row, int slot, const std::optional<ResInfo>& item) {
    if (!drawRewardSlot(row, slot, item)) return;
    row.setVisible(numbered("mRewardCount", slot), false);
    row.setText(numbered("mRewardName", slot), item->name);
  }

  List<RewardKind> list_{*this, leagueList("mContent", "LeagueCareerBattleRewardC.ptxi", kListViews), kRewardKinds};
};

// Kept in the layer's state, not in the page, because the list is bound to this very field:
// onRanking changes the contents and the binding stays valid.
struct DamageRanking {
  google::protobuf::RepeatedPtrField<AllianceMember> member;
};

class LeagueBattleStaticsPage final : public CommonPage {
 public:
  explicit LeagueBattleStaticsPage(const PageContext& context)
      : CommonPage(context, {.ptxiFile = "LeagueCareerRankPopUp.ptxi"}) {
    onButton("onClose", &LeagueBattleStaticsPage::close);
    onReply(OPCODE_LEAGUEBATTLE_RANK_ENTER_INFO_S, &LeagueBattleStaticsPage::onRanking);
    list_.onDraw(&LeagueBattleStaticsPage::drawRow);
    list_.onButton("onShowTeam", &LeagueBattleStaticsPage::onShowTeam);
  }

 private:
  // Registers for packets before sending, so that the page is ready when the ranking comes back.
  // The list is not rebuilt here but in onRanking.
  void onEnter() override {
    registerPacket();
    send(OPCODE_LEAGUEBATTLE_RANK_ENTER_INFO_C, {});
  }

  // Replaces the whole ranking, so members missing from the new reply disappear. The order is the
  // reply's own, as nothing is sorted here.
  void onRanking(const OPAllianceBattleRankInfoRet& reply) {
    ranking_.member = reply.member();
    list_.rebuildAllItem();
  }

  static void drawRow(const Row& row, const AllianceMember& member) {
    row.setText("mPlayerName", member.playername());
    row.setText("mPlayerLV", member.playerlevel());
    // The rank shown is the one in the record and does not depend on the row's position.
    row.setText("mRank", member.ranklevel());
    row.setText("mScoreReward", member.totaldamage());
    row.setVisible("mWorldBossFinalKill", false);
  }

  void onShowTeam(const AllianceMember& member) {
    requestLineUp(*this, member.playerid(), RelationType::LeagueDungeon);
  }

  // Must be declared before list_, whose initializer uses it: members are initialized in order of
  // declaration.
  DamageRanking& ranking_ = layer().state<DamageRanking>();
  List<AllianceMember> list_{*this, leagueList("mContent", "LeagueCareerRankContent.ptxi", kListViews),
                             ranking_.member};
};

}  // namespace

void installDungeonReports(FeatureLayer& layer) {
  layer.definePage<LeagueBattleRewardPage>("LeagueBattleRewardPage");
  layer.definePage<LeagueBattleStaticsPage>("LeagueBattleStaticsPage");
}

}  // namespace qel::league
