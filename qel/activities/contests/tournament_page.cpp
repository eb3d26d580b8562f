// The tournament: four opponents to challenge for score or, outside its hours, the first three of the ranking.
#include <algorithm>
#include <functional>
#include <map>

#include "qel/activities/contests/install.h"
#include "qel/activities/contests/tournament_data.h"
#include "qel/framework/common/config_table.h"
#include "qel/framework/common/count_down.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/framework/common/table_utils.h"
#include "qel/framework/page/page.h"
#include "qel/framework/player/line_up.h"

namespace qel::activities {
namespace {

constexpr Request<OPTournamentBasicInfo> OPCODE_ACTIVITY_GET_TOURNAMENTINFO_C{30211};
constexpr Reply<OPTournamentBasicInfoRet> OPCODE_ACTIVITY_GET_TOURNAMENTINFORET_S{30212};
constexpr Request<OPRefreshTournamentPlayerInfo> OPCODE_ACTIVITY_REFRESH_TOURNAMENT_PLAYERINFO_C{30213};
constexpr Reply<OPRefreshTournamentPlayerInfoRet> OPCODE_ACTIVITY_REFRESH_TOURNAMENT_PLAYERINFORET_S{30214};
constexpr Request<OPChallengeTournamentPlayer> OPCODE_ACTIVITY_CHALLENGE_TOURNAMENT_PLAYERINFO_C{30215};
constexpr Reply<OPChallengeTournamentPlayerRet> OPCODE_ACTIVITY_CHALLENGE_TOURNAMENT_PLAYERINFORET_S{30216};
constexpr Reply<OPGetTournamentRankInfoRet> OPCODE_ACTIVITY_GET_TOURNAMENT_RANK_INFORET_S{30218};

constexpr int kPodiumPlaces = 3;

/// `canTournament`. Any other value is drawn as `Ranking`, while a tap challenges.
enum class Phase { Ranking = 0, Challenge = 1 };

// Both limits belong to the lower band: 2000 is low, 2001 and 4000 are middle, 4001 is high.
std::string_view scoreBand(int score) {
  if (score <= 2000) return "@TournamentScoreLow";
  return score <= 4000 ? "@TournamentScoreMiddle" : "@TournamentScoreHigh";
}

/// In the order of their index.
std::vector<TournamentReward> readRewards(const Host& host) {
  std::map<int, TournamentReward> byIndex;
  readTableOnce(host, "TournamentRewardConfig.txt", byIndex, [](const TableRow& row) {
    // A level that is no number becomes 0, which `redraw` sorts behind the positive ones.
    return TournamentReward{row.text(0), row.text(1), row.number(2).value_or(0), row.text(3)};
  });
  return table_values(byIndex);
}

// Replies are stored in `data_`, and `redraw` then sorts the lists and draws the whole page from
// there. The phase decides what the four cards hold and what a tap on one does. A challenge spans
// two events: its reply brings the new standing while the fight is still played, and the score won
// waits in `gotScore` until the fight's end announces it.
class TournamentPage final : public Page {
 public:
  explicit TournamentPage(const PageContext& context) : Page(context, "TournamentPage.ptxi") {
    logSteps({Step::onUnLoad});
    onButton("onRefreshBtn", &TournamentPage::onRefresh);
    onButton("onRewardPreview", [this] { mainFrame().pushPage("TournamentRewardPage"); });
    onButton("onTRankBtn", [this] { mainFrame().pushPage("TournamentRankPage"); });
    onButtons("onPlayerClick", &TournamentPage::onCardTapped);
    onButton("onBackBtn", &TournamentPage::close);
    onReply(OPCODE_ACTIVITY_GET_TOURNAMENTINFORET_S, &TournamentPage::onInfo);
    onReply(OPCODE_ACTIVITY_REFRESH_TOURNAMENT_PLAYERINFORET_S, &TournamentPage::onRefreshed);
    onReply(OPCODE_ACTIVITY_CHALLENGE_TOURNAMENT_PLAYERINFORET_S, &TournamentPage::onChallenged);
    onReply(OPCODE_ACTIVITY_GET_TOURNAMENT_RANK_INFORET_S, &TournamentPage::redraw);
    onMessage<MsgFightEnd>(&TournamentPage::onFightEnd);
  }

 private:
  void onEnter() override {
    unheardChallenge().applyUnheard();
    registerPacket();
    // Read while the shared state has no rewards, so later visits reuse the list. The reward popup
    // draws from the same one.
    if (data_.tournamentsRewardInfo.empty()) data_.tournamentsRewardInfo = readRewards(host());
    // Goes on from the value that the last visit left: a page closed with 6 seconds to go opens
    // with 6, not 10.
    refreshTime_.start(data_.curRefreshTimeLeft);
    send(OPCODE_ACTIVITY_GET_TOURNAMENTINFO_C, versioned<OPTournamentBasicInfo>(1));
  }

  void onInfo(const OPTournamentBasicInfoRet& reply) {
    // Stored without asking whether the reply has it. From here on a standing exists, even if all
    // 0, and `onCardTapped` starts to react.
    data_.tournamentsBasicInfo = reply.basicinfo();
    data_.keepOpponents(reply);
    data_.keepRanking(reply);
    redraw();
  }

  void redraw() {
    // The highest rank number comes first because the ranking popup fills its list from the bottom
    // up, which puts place 1 on top. `podiumPlayer` searches by place and does not depend on this
    // order, but `opponent` goes by position, so card 1 is the opponent with the highest level.
    std::ranges::stable_sort(data_.tournamentsRankInfo, std::greater{}, &TournamentRankItem::ranklevel);
    std::ranges::stable_sort(data_.tournamentsOpponentInfo, std::greater{}, &TournamentPlayer::playerlevel);
    std::ranges::stable_sort(data_.tournamentsRewardInfo, std::greater{}, &TournamentReward::level);

    view().setText("mTEnduranceNum", fmt::format("{}/{}", player().vitality, player().maxvitality));
    view().setText("mTRankNum", data_.standing().totalranklevel());
    view().setText("mTIntegralNum", data_.standing().totalscore());
    const bool challenging = phase() == Phase::Challenge;
    for (int card = 1; card <= TournamentPageDataInfo::maxCardSize; ++card) {
      // The podium has three places, so card 4 gets a null here and is hidden outside the
      // challenge phase.
      const TournamentPlayer* shown = challenging ? opponent(card) : podiumPlayer(card);
      shown ? fillCard(card, *shown) : hideCard(card);
    }
    view().setVisible({"mRefreshNode", "mTExplain", "mCD", "mIntegralNode"}, challenging);
    view().setVisible("mRankPicNode", !challenging);
    drawRefreshTime();
    view().setText("mCD", text("@NextRefreshTime"));
  }

  void fillCard(int card, const TournamentPlayer& shown) {
    const DiscipleItem* member = findDisciple(shown.memberid());
    view().setText(numbered("mPlayerName", card), shown.playername());
    view().setText(numbered("mPlayerLevel", card), shown.playerlevel());
    // Has to come before the lines below, which read the member. A player whose disciple is not
    // found leaves the card hidden, though its name and level are already written.
    if (!member) return hideCard(card);
    const int quality = getQuality(member->quality);
    view().setVisible(numbered("mCardNode", card), true);
    container().setLabelColorByQuality(numbered("mPlayerName", card), member->quality);
    view().setImage(numbered("mIcon", card), member->bodyPic);
    view().setImage(numbered("mFrameA", card), common().getMemBgImageFileQuality(quality));
    view().setImage(numbered("mQualityPic", card), common().getImageFileLargeQuality(quality));
    view().setText(numbered("mIntegral", card), text(scoreBand(shown.totalscore())));
  }

  void hideCard(int card) {
    view().setVisible(numbered("mCardNode", card), false);
    view().setText(numbered("mIntegral", card), "");
  }

  void onExecute() override {
    if (!refreshTime_.exists()) return;
    const std::int64_t left = refreshTime_.secondsLeft();
    // Stores the new value and compares it with the old one, so the label is written when the
    // number of seconds changes and not on every step.
    if (std::exchange(data_.curRefreshTimeLeft, left) != left) drawRefreshTime();
  }

  void drawRefreshTime() { view().setText("mTExplain", host().maths.formatSecondsToTime(data_.curRefreshTimeLeft)); }

  void onRefresh() {
    // Tests the stored value, which `onExecute` keeps up to date; a new draw is possible once it
    // has come down to 0.
    if (data_.curRefreshTimeLeft > 0) return notice("@RefreshTimeCD");
    send(OPCODE_ACTIVITY_REFRESH_TOURNAMENT_PLAYERINFO_C, versioned<OPRefreshTournamentPlayerInfo>(1));
  }

  void onRefreshed(const OPRefreshTournamentPlayerInfoRet& reply) {
    data_.keepStanding(reply);
    data_.keepOpponents(reply);
    data_.keepRanking(reply);
    // The full wait starts with the reply, not with the tap. The stored value is set along with
    // the timer, because `onRefresh` and the label read the stored one.
    data_.curRefreshTimeLeft = TournamentPageDataInfo::RefreshTimeLeft;
    refreshTime_.start(data_.curRefreshTimeLeft);
    redraw();
  }

  void onCardTapped(int card) {
    // Without a standing the phase would read as 0, `Ranking`, so taps are ignored until one is
    // held.
    if (!data_.tournamentsBasicInfo) return;
    if (phase() != Phase::Ranking) return challenge(card);
    if (const auto* ranked = podiumPlayer(card)) {
      showTeamBattleView(host(), ranked->playerid(), BattleType::BATTLE_PVP_BIWU);
    }
  }

  void challenge(int card) {
    // Comes before the card is looked up: with a vitality of 1 the prompt appears even for a card
    // without an opponent.
    if (player().vitality < TournamentPageDataInfo::needVitality) {
      return host().popups.Pop_NotEnough_Box(NotEnoughKind::VitalityNotEnough);
    }
    const TournamentPlayer* chosen = opponent(card);
    if (!chosen) return;
    // Paired with `removeMessages` in `onFightEnd`: the page listens for the end of a fight from
    // its challenge on.
    registerMessages();
    auto request = versioned<OPChallengeTournamentPlayer>(1);
    request.set_playerid(chosen->playerid());
    send(OPCODE_ACTIVITY_CHALLENGE_TOURNAMENT_PLAYERINFO_C, request);
    pages().returnToHubAfterFight();
  }

  /// Arrives while the fight is still being played.
  void onChallenged(const OPChallengeTournamentPlayerRet& reply) {
    unheardChallenge().heard();
    // What the reply leaves out stays as held, rather than falling to 0.
    if (reply.has_vitality()) player().vitality = reply.vitality();
    // Taken before `keepChallenged` replaces the held standing, or the difference would be 0. A
    // held 1500 and a replied 1530 give 30. The subtraction is done in 64 bits, so it cannot
    // overflow. A reply without a standing would read as a score of 0, hence the check below.
    const std::int64_t rise = std::int64_t{reply.basicinfo().totalscore()} - data_.standing().totalscore();
    if (reply.has_basicinfo() && rise > 0) data_.gotScore = rise;
    data_.keepChallenged(reply);
    redraw();
  }

  void onFightEnd() {
    removeMessages();
    // A fight that won nothing has left `gotScore` at 0 and ends without a notice.
    if (data_.gotScore > 0) noticeText(text("@TournamentWinMsg", data_.gotScore));
    data_.gotScore = 0;
  }

  /// A score that was not announced must not pass for that of a later fight.
  void onExit() override { data_.gotScore = 0; }

  Phase phase() const { return static_cast<Phase>(data_.standing().cantournament()); }

  // Cards count from 1, the list from 0. The pointer leads into `data_`, so it must not be kept
  // past the next change of that list.
  const TournamentPlayer* opponent(int card) const { return elementAt(data_.tournamentsOpponentInfo, card - 1); }

  // Finds the player by the place in the entry, not by its position in the list; a place beyond
  // the third gives null even if the ranking has it. The pointer leads into `data_` and has the
  // same short life as that of `opponent`.
  const TournamentPlayer* podiumPlayer(int place) const {
    const auto* entry = findIf(data_.tournamentsRankInfo, [&](const auto& each) { return each.ranklevel() == place; });
    return entry && place >= 1 && place <= kPodiumPlaces ? &entry->playeritem() : nullptr;
  }

  /// A challenge answered while no visit of the page was there to hear it.
  UnheardAnswer<OPChallengeTournamentPlayerRet>& unheardChallenge() const {
    return layer().state<UnheardAnswer<OPChallengeTournamentPlayerRet>>();
  }

  TournamentPageDataInfo& data_ = layer().state<TournamentPageDataInfo>();
  CountDown refreshTime_{host(), "TournamentRefreshTime"};
};

}  // namespace

void installTournamentPage(FeatureLayer& layer) {
  layer.definePage<TournamentPage>("TournamentPage");
  // The vitality that a challenge took, and the standing that it gave, are the player's whatever page is open; no
  // score is announced for it, as the visit that would has gone.
  UnheardAnswer<OPChallengeTournamentPlayerRet>::wire(
      layer, OPCODE_ACTIVITY_CHALLENGE_TOURNAMENT_PLAYERINFORET_S, "TournamentPage.unheardChallenge",
      [](FeatureLayer& of) -> auto& { return of.state<UnheardAnswer<OPChallengeTournamentPlayerRet>>(); },
      [](FeatureLayer& of, const OPChallengeTournamentPlayerRet& reply) {
        if (reply.has_vitality()) Services(of).player().vitality = reply.vitality();
        // Stores the lists as they came; the page's next `redraw` sorts them. `gotScore` is left
        // alone, which is why no notice follows.
        of.state<TournamentPageDataInfo>().keepChallenged(reply);
      });
}

}  // namespace qel::activities
