/*
 * Tests two contest pages, the tournament and the warrior challenge, by answering their requests
 * with messages in text form. The helpers standing, opponent and ranked each build one piece of a
 * reply, and the tests join the pieces in the order they want the page to receive them.
 * TournamentTest opens its page inside openWith, so a test can visit it several times, while
 * WarriorChallengeTest opens its page in the constructor and sends stages through info. Both
 * fixtures read the opening request at once, which keeps it out of later expectations.
 */
#include <fmt/core.h>

#include "qel/activities/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

// canTournament 1 stands for the hours in which opponents can be fought and 0 for the time outside
// them. The trailing space lets pieces be joined with +.
std::string standing(int score, int canTournament = 1) {
  return fmt::format("basicInfo {{ totalRankLevel: 9 totalScore: {} canTournament: {} }} ", score, canTournament);
}

/// His id is his level.
std::string opponent(int level, int score = 0, int member = 101) {
  return fmt::format("opponentPlayer {{ playerId: {0} playerLevel: {0} totalScore: {1} memberId: {2} }} ", level, score,
                     member);
}

// The place is appended to 10 to form the player id, so place 3 is player 103 and place 10 is
// player 1010.
std::string ranked(int place, int member = 103) {
  return fmt::format("rankInfo {{ rankLevel: {0} playerItem {{ playerId: 10{0} memberId: {1} }} }} ", place, member);
}

struct TournamentTest : PageTest {
  TournamentTest() : PageTest(activities::install) {}

  // The request must be the single one on record, so a test that reopens the page has to read away
  // its earlier traffic first.
  void openWith(const std::string& info) {
    open("TournamentPage");
    EXPECT_THAT(sent(), ElementsAre("30211 version: 1"));
    reply(30212, info);
  }

  // Returns the numbers of the visible cards in order, for example "13" when cards 2 and 4 are
  // hidden.
  std::string shownCards() {
    std::string cards;
    for (const char card : std::string("1234")) {
      if (visible(std::string("mCardNode") + card)) cards += card;
    }
    return cards;
  }
};

TEST_F(TournamentTest, TheFourHighestOpponentsShowTheirScoreBands) {
  // Five opponents compete for four cards, sorted by level: 50, 40, 30 and 20 stay and 10 drops
  // out. Their scores sit on the edges of the bands: 2000 is still low, 2001 and 4000 are middle,
  // and 4001 is high.
  openWith(standing(0) + opponent(10) + opponent(20, 4001) + opponent(50, 2000) + opponent(30, 4000) +
           opponent(40, 2001));
  EXPECT_THAT((Lines{text("mIntegral1"), text("mIntegral2"), text("mIntegral3"), text("mIntegral4")}),
              ElementsAre(tr("@TournamentScoreLow"), tr("@TournamentScoreMiddle"), tr("@TournamentScoreMiddle"),
                          tr("@TournamentScoreHigh")));
  EXPECT_EQ(image("mIcon1"), "body/disciple101.png");

  // A fight needs 2 vitality: with 1 the page shows a prompt instead of sending. The second card
  // holds level 40, so that id is sent.
  player().vitality = 1;
  tap("onPlayerClick2");
  EXPECT_THAT(calls(), ElementsAre("Pop_NotEnough_Box VitalityNotEnough"));
  back();
  player().vitality = 2;
  tap("onPlayerClick2");
  EXPECT_THAT(sent(), ElementsAre("30215 version: 1 playerId: 40"));
  EXPECT_THAT(calls(), ElementsAre("addRebuildPages AdventurePage 2"));
}

TEST_F(TournamentTest, OnlyTheFightThatRaisedTheScoreIsAnnounced) {
  openWith(standing(100) + opponent(10));
  const auto challenge = [&](int score) {
    tap("onPlayerClick1");
    reply(30216, "vitality: 7 " + standing(score));
  };
  challenge(130);
  EXPECT_EQ(text("mTEnduranceNum"), "7/30");
  post(MsgFightEnd{});
  EXPECT_THAT(notices(), ElementsAre(tr("@TournamentWinMsg", {"30"})));
  // The score is already 130, so this fight gains nothing, and the earlier gain of 30 must not be
  // announced again.
  challenge(130);
  post(MsgFightEnd{});

  challenge(160);
  // Leaving drops the gain from 130 to 160 before its fight has ended. After the return the score
  // falls from 160 to 150, which is not announced either.
  tap("onBackBtn");
  // The requests of the challenges are still on record and would break the exact match in
  // openWith.
  sent();
  openWith(standing(160) + opponent(10));
  challenge(150);
  post(MsgFightEnd{});
  EXPECT_THAT(notices(), IsEmpty());
}

// A challenge answered while the page is away, by each way: the vitality that it took is the player's by the next
// frame, and the standing follows it; no score is announced, and nothing counts twice, whether the page is back
// before the next frame or not.
TEST_F(TournamentTest, AChallengeAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("TournamentPage"); },
      [&] { open("TournamentPage"); });
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    show("MainPage");
    openWith(standing(100) + opponent(10));
    player().vitality = 9;
    tap("onPlayerClick1");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("30215"))) << name;
    away([&] { reply(30216, "vitality: 7 " + standing(130)); });
    EXPECT_EQ(player().vitality, 7) << name;
    // Unlike the check-in page, this one asks for its standing again as soon as it is back.
    EXPECT_THAT(sent(), ElementsAre("30211 version: 1")) << name;
    reply(30212, standing(130) + opponent(10));
    EXPECT_EQ(text("mTEnduranceNum"), "7/30") << name;
    post(MsgFightEnd{});
    EXPECT_THAT(notices(), IsEmpty()) << name;
    calls();
  }
}

TEST_F(TournamentTest, AnEmptyChallengeReplyLosesNothing) {
  openWith(standing(100) + opponent(10));
  player().vitality = 9;
  // The reply carries neither vitality nor standing. Taking the missing fields as zeros would wipe
  // the 9, the score of 100 and the opponent's card.
  reply(30216);
  EXPECT_EQ(text("mTEnduranceNum"), "9/30");
  EXPECT_EQ(text("mTIntegralNum"), "100");
  EXPECT_EQ(shownCards(), "1");
}

TEST_F(TournamentTest, TheRefreshWaitCountsOnlyWhileThePageIsOpen) {
  // The level 20 opponent sorts first, but his member 9999 is unknown, so card 1 stays hidden and
  // the other opponent keeps card 2 instead of moving up.
  openWith(standing(5) + opponent(20, 0, 9999) + opponent(10));
  EXPECT_EQ(shownCards(), "2");
  // The wait lasts 10 seconds, so about 3.5 are left. The minute spent away must not use them up,
  // which the unchanged text after reopening shows.
  wait(6.5);
  const std::string left = text("mTExplain");
  // Redrawing a countdown whose text has not changed must not allocate.
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  tap("onBackBtn");
  wait(60);
  openWith(standing(5) + opponent(10));
  EXPECT_EQ(text("mTExplain"), left);
  tap("onRefreshBtn");
  EXPECT_THAT(notices(), ElementsAre("@RefreshTimeCD"));

  // Five more open seconds exceed what was left. The empty 30214 then clears the cards, keeps the
  // score of 5 and starts the wait anew.
  wait(5);
  tap("onRefreshBtn");
  EXPECT_THAT(sent(), ElementsAre("30213 version: 1"));
  reply(30214);
  EXPECT_EQ(shownCards(), "");
  EXPECT_EQ(text("mTIntegralNum"), "5");
  EXPECT_EQ(text("mTExplain"), "00:00:10");
}

TEST_F(TournamentTest, ARefreshWaitThatHasRunOutStaysOutOnLaterVisits) {
  openWith(standing(5) + opponent(10));
  wait(11);
  // The second visit shows that the first one did not restart the finished wait. No 30214 answers
  // the request, so nothing else starts it either.
  for (int visit = 0; visit < 2; ++visit) {
    tap("onBackBtn");
    wait(30);
    openWith(standing(5) + opponent(10));
    frames(2);
    EXPECT_EQ(text("mTExplain"), "00:00:00");
    tap("onRefreshBtn");
    EXPECT_THAT(sent(), ElementsAre("30213 version: 1"));
  }
}

TEST_F(TournamentTest, OutsideItsHoursTheCardsShowThePodium) {
  open("TournamentPage");
  // Pressed before the reply, when no player is behind the card yet; it must leave no trace in the
  // calls below.
  press("onPlayerClick1");
  // Places 4 and 0 have no card on the podium and place 2 is missing, which leaves cards 1 and 3.
  // The opponent is ignored outside the hours.
  reply(30212, standing(0, 0) + opponent(10) + ranked(3) + ranked(4) + ranked(1) + ranked(0));
  EXPECT_EQ(shownCards(), "13");
  EXPECT_FALSE(visible("mRefreshNode"));
  for (const auto* card : {"onPlayerClick0", "onPlayerClick2", "onPlayerClick4", "onPlayerClick3"}) press(card);
  EXPECT_THAT(calls(), ElementsAre("showTeamBattleView 103 5 false"));
}

TEST_F(TournamentTest, TheRankingListsTheKeptPlacesBestFirst) {
  std::string ranking;
  // Ten thousand places show that row views are reused: at most 12 exist at a time.
  for (int place = 1; place <= 10000; ++place) ranking += ranked(place);
  openWith(standing(70) + ranking);
  tap("onTRankBtn");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_LE(rowViews(), 12);
  EXPECT_TRUE(rowAt(0).visible("mTopNode1"));
  EXPECT_EQ(rowAt(6).text("mRankTex"), "7");
  EXPECT_TRUE(rowAt(6).visible("mTopNode4"));

  // A ranking reply replaces the list, but its standing of 99 is not taken over and the page keeps
  // 70.
  reply(30118, standing(99) + ranked(2));
  EXPECT_EQ(text("mTIntegralNum"), "70");
  row(1).tap("onFace");
  EXPECT_THAT(calls(), ElementsAre("showTeamBattleView 102 5 false"));
}

TEST_F(TournamentTest, ARecycledRowDoesNotLendItsFaceToAnUnknownDisciple) {
  std::string ranking;
  // Place 40 alone has an unknown disciple. Its row, far down the list, gets a view that showed a
  // known face before, and that face must be gone.
  for (int place = 1; place <= 40; ++place) ranking += ranked(place, place < 40 ? 103 : 9999);
  openWith(standing(70) + ranking);
  tap("onTRankBtn");
  const std::string known = rowAt(0).image("mHeadPic");
  EXPECT_EQ(rowAt(20).image("mHeadPic"), known);
  EXPECT_NE(rowAt(39).image("mHeadPic"), known);
}

TEST_F(TournamentTest, TheRewardsAreSortedOnceAReplyHasArrived) {
  // The lowest index comes after index 2 and occurs twice, so the test tells table order from
  // sorted order and expects "best" ahead of "again".
  setTable("TournamentRewardConfig.txt",
           "index\ttitle\tlevel\treward\n2\trest\t9\t11001_1002_5\n1\tbest\t1\t61000_10001_2\n1\tagain\t1\t\n");
  open("TournamentPage");
  tap("onRewardPreview");
  EXPECT_EQ(rowAt(0).text("mRanking"), "rest");
  tap("onClose");
  reply(30218);
  tap("onRewardPreview");
  EXPECT_EQ(rowAt(0).text("mRanking"), "best");
  rowAt(0).tap("onRewardQuality1");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10001"));
}

constexpr auto kWarriorDialog = "WarriorChallengeRefreshConfirmDialog";

struct WarriorChallengeTest : PageTest {
  WarriorChallengeTest() : PageTest(activities::install) {
    // Stage 1 is the one stage in the table, so a challenge to another stage can be tested as
    // unknown.
    setTable("Stages.txt", "id\tnType\n1\t6\n");
    open("WarriorChallenge");
    EXPECT_THAT(sent(), ElementsAre("20601 version: 1 isNeedUpdate: false"));
  }

  /// Stage k has the id k and the strength k00. The odd ones are easy and the even ones normal.
  void info(std::string fields, int stages = 9) {
    // 2 - k % 2 gives difficulty 1 for odd and 2 for even k. Of the two items, 9999 is unknown and
    // 102 is known.
    for (int k = 1; k <= stages; ++k) {
      fields += fmt::format(
          " warriorChallengeStageNpc {{ stageId: {0} fightValue: {0}00 difficulty: {1} campId: 2 itemId: [9999, 102] "
          "}}",
          k, 2 - k % 2);
    }
    reply(20602, fields);
  }
};

TEST_F(WarriorChallengeTest, AStageOfNoKnownCampShowsNoCampTitleEvenInAViewThatShowedOne) {
  // This first reply gives the row views a camp title, which the second reply, with camp 9, has to
  // hide again.
  info("");
  std::string stages;
  for (int k = 1; k <= 9; ++k) {
    stages += fmt::format(" warriorChallengeStageNpc {{ stageId: {} difficulty: {} campId: 9 }}", k, 2 - k % 2);
  }
  reply(20602, stages);
  for (const int key : {1, 3, 5, 7, 9}) {
    for (int camp = 1; camp <= 3; ++camp) EXPECT_FALSE(row(key).visible(fmt::format("mTeameTitle{}", camp))) << key;
  }
}

TEST_F(WarriorChallengeTest, EachTabListsItsStagesFromTheBottomUp) {
  info("leftChallengeTimes: 2");
  EXPECT_THAT(rowKeys(), ElementsAre(9, 7, 5, 3, 1));
  EXPECT_NO_THROW(scroll(50));
  tap("onTab2");
  EXPECT_THAT(rowKeys(), ElementsAre(8, 6, 4, 2));
  auto stage = row(8);
  // The unknown first item leaves its place empty and the known one stays in the second place.
  // There is no third item, so that head is hidden too.
  for (const auto* shown : {"mTeameTitle2", "mNormal", "mFrame2"}) EXPECT_TRUE(stage.visible(shown)) << shown;
  for (const auto* hidden : {"mTeameTitle1", "mHead", "mFrame1", "mHead3"})
    EXPECT_FALSE(stage.visible(hidden)) << hidden;
  EXPECT_EQ(stage.color("mFrame2"), (Color3B{80, 170, 255}));
  tap("onTab3");
  EXPECT_EQ(rowViews(), 0);
  EXPECT_EQ(text("mCombatNum"), "800");

  tap("onTab1");
  // A reply with 8 stages is refused as a whole: the tab ends up empty rather than showing the
  // stages that came.
  info("", 8);
  EXPECT_EQ(rowViews(), 0);
  EXPECT_THAT(log(), Contains("get wuzhetiaozhansai error not 9"));
}

TEST_F(WarriorChallengeTest, AKnownStageGoesToTheHostsPrompt) {
  info("leftChallengeTimes: 1");
  tap("onReplies");
  EXPECT_THAT(notices(), ElementsAre("@HasLeftTimes"));
  // Stage 3 is not in the table, so nothing may be written to the blackboard; stage 1 is, and its
  // type 6 goes along.
  row(3).tap("onChallenge");
  EXPECT_FALSE(host().blackBoard.hasVarible("BattleCurStageID"));
  row(1).tap("onChallenge");
  EXPECT_EQ(host().blackBoard.getVarible("BattleCurStageID"), "1");
  EXPECT_EQ(host().blackBoard.getVarible("BattleTypeForFight"), "6");
  EXPECT_TRUE(isOpen("CareerPopupDropItemTip"));
}

TEST_F(WarriorChallengeTest, NewChallengesAreBoughtInTheDialog) {
  tap("onReplies");
  EXPECT_FALSE(isOpen(kWarriorDialog));
  info("leftChallengeTimes: 0 refreshNeedGold: 50");
  // With no attempts left, the challenge opens the dialog instead of starting a fight. At 49 of 50
  // gold, buying leads to the recharge page, and back returns to the dialog.
  row(1).tap("onChallenge");
  player().goldcoins = 49;
  tap("onFunction2");
  EXPECT_THAT(notices(), ElementsAre("@BUYNotEnoughRMB"));
  EXPECT_TRUE(isOpen("RechargePage"));
  back();

  player().goldcoins = 50;
  tap("onFunction2");
  reply(20604, "leftChallengeTimes: 3 refreshNeedGold: 100");
  EXPECT_THAT(sent(), ElementsAre("20603 version: 1"));
  EXPECT_FALSE(isOpen(kWarriorDialog));
  EXPECT_EQ(text("mChallengeNum"), "3");
}

TEST_F(WarriorChallengeTest, TheCountDownKeepsItsLastText) {
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The expected text stops before the last
  // digit of the seconds, which a frame may already have changed.
  info("leftTime: 90061");
  frames();
  EXPECT_THAT(text("mCD"), HasSubstr("1天01小时01分0"));
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  info("leftTime: 2");
  // The wait outlasts the 2 seconds. The text stops at one second, not at zero, and the timer is
  // removed.
  wait(3);
  EXPECT_THAT(text("mCD"), HasSubstr("00分01秒"));
  EXPECT_FALSE(host().timers.hasKey("WarriorChallengeLeftTime"));
}

}  // namespace
}  // namespace qel
