// The tournament's ranking and its rewards. Both show what the tournament page has kept, and ask for nothing.
#include <algorithm>

#include "qel/activities/contests/install.h"
#include "qel/activities/contests/tournament_data.h"
#include "qel/framework/lists/list.h"
#include "qel/framework/player/line_up.h"

namespace qel::activities {
namespace {

/// Not the number that the tournament page knows by this name.
constexpr Reply<OPGetTournamentRankInfoRet> OPCODE_ACTIVITY_GET_TOURNAMENT_RANK_INFORET_S{30118};

constexpr int kBadges = 5;
constexpr int kSharedBadge = 4;  ///< Of every place after the third.
constexpr int kSlots = 4;

// Opens with the ranking that the tournament page has stored and draws it again when a ranking
// reply arrives. Since the standing and the list are the shared ones, whatever a reply changes
// here is also what the tournament page draws next.
class TournamentRankPage final : public Page {
 public:
  explicit TournamentRankPage(const PageContext& context) : Page(context, "TournamentRankPopUp.ptxi") {
    logSteps({Step::onGameMessage, Step::onUnLoad});
    onButton("onClose", &TournamentRankPage::close);
    onReply(OPCODE_ACTIVITY_GET_TOURNAMENT_RANK_INFORET_S, &TournamentRankPage::onRanking);
    list_.onDraw(&TournamentRankPage::drawRow);
    list_.onButton("onFace", &TournamentRankPage::onFace);
  }

 private:
  void onEnter() override {
    registerPacket();
    // Both numbers are 0 while no standing is held, as `standing()` then gives an empty one.
    view().setText("mYourRank", data_.standing().totalranklevel());
    view().setText("mTIntegralNum", data_.standing().totalscore());
    list_.rebuildAllItem();
  }

  void onRanking(const OPGetTournamentRankInfoRet& reply) {
    data_.keepStanding(reply);
    // Replaces the whole list, so an empty reply empties the ranking. The rows are drawn from this
    // list, so the rebuild has to follow.
    data_.keepRanking(reply);
    list_.rebuildAllItem();
  }

  void drawRow(const Row& row, const TournamentRankItem& entry) {
    const TournamentPlayer& ranked = entry.playeritem();
    row.setPortrait("mFace", "mHeadPic", ranked.memberid());
    row.setText("mPlayerName", ranked.playername());
    row.setText("mLMName", ranked.armyname());
    row.setText("mLV", ranked.playerlevel());
    row.setText("mTIntegralNum", ranked.totalscore());
    row.setText("mRankTex", entry.ranklevel());
    // Places 1 to 3 have a badge each: place 2 picks badge 2, while places 4 and 57 both pick 4.
    // Badge 5 is counted among the nodes but never picked.
    row.showOneOf("mTopNode", kBadges, std::min(entry.ranklevel(), kSharedBadge));
  }

  void onFace(const TournamentRankItem& entry) {
    showTeamBattleView(host(), entry.playeritem().playerid(), BattleType::BATTLE_PVP_BIWU);
  }

  // Must stay above `list_`, whose initialiser uses it: members are initialised in the order of
  // their declaration.
  TournamentPageDataInfo& data_ = layer().state<TournamentPageDataInfo>();
  List<TournamentRankItem> list_{*this, bottomUpList("mRankContent", "TournamentRankContent.ptxi", RowIndex::Placement),
                                 data_.tournamentsRankInfo};
};

// Draws the rewards that the tournament page has read from its table, in the order that its
// `redraw` gave them. It reads no table itself, so while that list is empty there are no rows.
class TournamentRewardPage final : public Page {
 public:
  explicit TournamentRewardPage(const PageContext& context) : Page(context, "TournamentRewardPopUp.ptxi") {
    logSteps({Step::onGameMessage, Step::onUnLoad});
    onButton("onClose", &TournamentRewardPage::close);
    list_.onDraw(&TournamentRewardPage::drawRow);
    list_.onButtons("onRewardQuality", &TournamentRewardPage::showReward);
  }

 private:
  void onEnter() override { list_.rebuildAllItem(); }

  void drawRow(const Row& row, const TournamentReward& reward) {
    row.setText("mRanking", reward.title);
    rewards().setRewardContainerRender(getResTable(reward.rewardContent), row, kSlots);
  }

  // Works from the same reward text as `drawRow`, so that a slot's number means the same reward in
  // both.
  void showReward(const TournamentReward& reward, int slot) {
    rewards().showResInfoByRewardContent(reward.rewardContent, slot);
  }

  List<TournamentReward> list_{*this,
                               bottomUpList("mRewardContent", "TournamentRewardContent.ptxi", RowIndex::Placement),
                               layer().state<TournamentPageDataInfo>().tournamentsRewardInfo};
};

}  // namespace

// The names are those that the tournament page's buttons push; a change here has to be made there
// too.
void installTournamentPopups(FeatureLayer& layer) {
  layer.definePage<TournamentRankPage>("TournamentRankPage");
  layer.definePage<TournamentRewardPage>("TournamentRewardPage");
}

}  // namespace qel::activities
