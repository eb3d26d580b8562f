/*
 * Covers the two ranking activity pages and the top ten list behind the level page. The fixture
 * loads a small activity table, and a test enters an activity by its type, answers request 357
 * with 358, and reads the page. What a page keeps between visits matters most here: its cached
 * texts and version, its running countdown and its last reply decide whether an entry asks again.
 * Claims go out as 359 and come back as 360; the top ten uses 361 and 362.
 */
#include "qel/activities/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

constexpr int kLevelRank = 190;
constexpr int kArenaRank = 191;
constexpr int kOtherArenaRank = 199;
// This is the request of a page with nothing cached: an update is wanted and the version is 1.
constexpr auto kArenaRequest = "357 adventureId: 11 bNeedUpdate: 1 version: 1";

// The first tier counts 3 of 10 and cannot be claimed; in this activity state 1 opens the button
// and 2 does not. The second has a total of -1, which is drawn as unlimited.
constexpr auto kInfo = R"(lastTime: 100 version: 1 rank: 8
  items { rewardCondition: "top" rewardsTime: 3 rewardsTotalTimes: 10 canGetRewards: 2 }
  items { rewardCondition: "rest" rewardsTotalTimes: -1 canGetRewards: 1
          rewards { itemType: 11001 itemId: 1001 count: 5 } rewards { itemType: 61000 itemId: 10001 count: 2 } })";

// Gives exactly count copies, and an empty string for a count of zero or less.
std::string repeated(std::string_view fields, int count) {
  std::string all;
  while (count-- > 0) all += fields;
  return all;
}

struct RankActivityTest : PageTest {
  RankActivityTest() : PageTest(activities::install) {
    // Types 191 and 199 share ArenaRankPage under the ids 11 and 12, which lets a test put a
    // second activity on the same page.
    setTable("AdventureConfig.txt",
             "index\tname\tadventureType\ticonPic\tptxi\n"
             "10\tlevel\t190\t\tLevelRankPage\n"
             "11\tarena\t191\t\tArenaRankPage\n"
             "12\tother\t199\t\tArenaRankPage\n");
  }

  /// Enters from the main page, and gives the requests that this sent.
  Lines enter(int type) {
    // Passing through the main page makes this a fresh entry. The first sent() drops older
    // requests, so the result holds just those of the entry.
    show("MainPage");
    sent();
    openActivity(type);
    return sent();
  }

  void enterWith(int type, std::string_view info) {
    enter(type);
    reply(358, info);
  }
};

TEST_F(RankActivityTest, ShowsTheTiersAndTheirItems) {
  EXPECT_THAT(enter(kArenaRank), ElementsAre(kArenaRequest));
  reply(358, kInfo);
  EXPECT_EQ(text("mRankTexNo2"), "8");
  EXPECT_THAT(rowKeys("mRankContent"), ElementsAre(1, 2));
  EXPECT_EQ(row(1).text("mMAECARechargeNum"), "top 3/10");
  EXPECT_FALSE(row(1).enabled("mReceiveBtn"));
  EXPECT_EQ(row(2).text("mMAECARechargeNum"), "rest " + tr("@NoLimit"));
  row(2).tap("onRewardQuality2");
  EXPECT_THAT(calls(), Contains("showResInfo 61000 10001"));
  // Only the last character of a slot's event numbers the slot.
  back();
  row(2).press("onRewardQuality12");
  EXPECT_THAT(calls(), Contains("showResInfo 61000 10001"));
}

TEST_F(RankActivityTest, AClaimKeepsTheListInPlaceAndItsPopupEndsTheActivity) {
  const auto info = "lastTime: 100 " + repeated("items { canGetRewards: 1 } ", 10000);
  enterWith(kArenaRank, info);
  // Ten thousand tiers are drawn by at most 12 row views.
  EXPECT_LE(rowViews(), 12);
  row(40).tap("onReceive");
  EXPECT_THAT(sent(), ElementsAre("359 adventureId: 11 id: 40"));
  const auto& list = *page("ArenaRankPage").container().getVarScrollView("mRankContent");
  const Point offset = list.getContentOffset();

  // The answer brings the whole list again, and the page has to reload it without losing the
  // scroll position.
  reply(360, "userReward { goldCoins: 5005 } ChargeInfo { " + info + " }");
  EXPECT_EQ(player().goldcoins, 5005);
  EXPECT_EQ(list.getContentOffset(), offset);
  // The activity outlives the answer and is removed when the reward popup closes.
  EXPECT_TRUE(host().serverData.hasAdventureId(11));
  close("GoodsShowListPage");
  EXPECT_FALSE(host().serverData.hasAdventureId(11));
}

TEST_F(RankActivityTest, CachesItsTextsAndFlushesOnlyForAChange) {
  enter(kArenaRank);
  const auto* texts = R"(lastTime: 9 version: 4 contentHeadTitle: "head" contentTailTitle: "tail" help: "a_b")";
  reply(358, texts);
  EXPECT_THAT(calls(), ElementsAre("flush"));
  reply(358, texts);
  // Fields left out of a reply keep their cached texts, so nothing has changed and nothing is
  // flushed.
  reply(358, "lastTime: 9 version: 4");
  EXPECT_THAT(calls(), IsEmpty());
  EXPECT_EQ(text("mMidAutumnTitle1"), "head");
  EXPECT_EQ(text("mMAARPrompt"), "tail");

  set("minute", 30);
  // With texts cached, the request carries their version, 4, and wants no update.
  EXPECT_THAT(enter(kArenaRank), ElementsAre("357 adventureId: 11 bNeedUpdate: 0 version: 4"));
  tap("onExplanation");
  EXPECT_TRUE(isOpen("CommonHelpPage"));
}

TEST_F(RankActivityTest, AnEmptyHelpTextOpensTheHelpAndAnAbsentOneDoesNot) {
  enterWith(kArenaRank, kInfo);
  tap("onExplanation");
  EXPECT_FALSE(isOpen("CommonHelpPage"));
  // A help field that is present but empty counts as help; kInfo has no such field, so the same
  // tap did nothing before.
  reply(358, R"(lastTime: 9 help: "")");
  tap("onExplanation");
  EXPECT_TRUE(isOpen("CommonHelpPage"));
}

TEST_F(RankActivityTest, CountsDownAcrossOpeningsAndThenLeavesTheHub) {
  enterWith(kArenaRank, kInfo);
  frames(2);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  show("MainPage");
  set("timer.ArenaRankPage_11", 30);
  // The countdown still has time left, so the entry asks nothing and draws the tiers of the last
  // reply.
  EXPECT_THAT(enter(kArenaRank), IsEmpty());
  EXPECT_EQ(text("mRankTexNo3"), "30" + tr("@Second"));
  EXPECT_TRUE(row(2).enabled("mReceiveBtn"));
  // One second more than the 30 left, so the count runs out and the activity is removed.
  wait(31);
  EXPECT_FALSE(host().serverData.hasAdventureId(11));
}

TEST_F(RankActivityTest, NoTimeLeftStartsNoCountDown) {
  enterWith(kArenaRank, "lastTime: -5");
  wait(2);
  // A negative time shows as 0 and starts no count, so waiting does not remove the activity.
  EXPECT_EQ(text("mRankTexNo3"), "0");
  EXPECT_TRUE(host().serverData.hasAdventureId(11));
}

TEST_F(RankActivityTest, AsksOnEveryEntryUntilItHasAReply) {
  for (const int type : {kArenaRank, kLevelRank}) {
    enter(type);
    // Bytes that cannot be read count as no reply: the next entry asks again, and no countdown
    // starts that could remove the activity.
    replyBytes(358, "\xff");
    EXPECT_THAT(enter(type), ElementsAre(HasSubstr("357")));
    wait(3);
    EXPECT_THAT(messages(), Not(Contains(HasSubstr("AdventureRemoveItem"))));
  }
}

TEST_F(RankActivityTest, AnotherActivityStartsAfresh) {
  enterWith(kArenaRank, R"(lastTime: 2 version: 7 rank: 8 contentHeadTitle: "head" items {})");
  EXPECT_THAT(enter(kOtherArenaRank), ElementsAre("357 adventureId: 12 bNeedUpdate: 1 version: 1"));
  EXPECT_EQ(text("mMidAutumnTitle1"), "");
  EXPECT_EQ(text("mRankTexNo2"), "0");
  // Longer than the 2 seconds of the former activity, whose count must not end this one.
  wait(3);
  EXPECT_TRUE(host().serverData.hasAdventureId(12));
}

TEST_F(RankActivityTest, TheArenaButtonNeedsItsLevel) {
  setSetting("ArenaPageNeedLevel", "31");
  enter(kArenaRank);
  tap("onRankBtn");
  EXPECT_THAT(notices(), ElementsAre(tr("@ArenaPageNeedLevel", {"31"})));
  set("level", 31);
  tap("onRankBtn");
  EXPECT_THAT(pages(), ElementsAre("ArenaPage"));
}

TEST_F(RankActivityTest, TheLevelPageAsksAgainOnlyAtANewLevel) {
  enterWith(kLevelRank, "lastTime: 9000 level: 29");
  // A reply without a level leaves the 29 of the one before it.
  reply(358, "lastTime: 9000");
  set("minute", 50);
  EXPECT_THAT(enter(kLevelRank), IsEmpty());
  EXPECT_EQ(text("mRankTexNo1"), "29");
  set("level", 31);
  EXPECT_THAT(enter(kLevelRank), ElementsAre(HasSubstr("357 adventureId: 10")));
}

TEST_F(RankActivityTest, TheTopTenLeadsToLineUpsAndItsClosingAsksAgain) {
  enterWith(kLevelRank, kInfo);
  tap("onRankBtn");
  EXPECT_THAT(sent(), ElementsAre("361 adventureid: 10"));
  // Twenty-nine equal entries put "z" in row 30, so the checks below read a row that has to be
  // scrolled to.
  reply(362, "selfRank: 7 " + repeated(R"(item { nick: "a" id: 5 mainDiscipleId: 101 } )", 29) +
                 R"(item { nick: "z" desc: "Lv9" exp: 44 id: 6 mainDiscipleId: -1 })");
  EXPECT_EQ(text("mYourRank"), "7");
  EXPECT_EQ(row(1).image("mHeadPic"), "icon/disciple101.png");
  auto last = row(30);
  EXPECT_THAT((Lines{last.text("mRankTex"), last.text("mPlayerName"), last.text("mLV"), last.text("mExp")}),
              ElementsAre("30", "z", "Lv9", "44"));
  // A disciple id of -1 draws no portrait.
  EXPECT_EQ(last.image("mHeadPic"), "");
  last.tap("onFace");
  EXPECT_THAT(calls(), Contains(HasSubstr("showTeamBattleView 6 9999")));

  back();
  // Closing the top ten brings the level page back in front, and that makes it ask again.
  tap("onClose");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("357 adventureId: 10")));
}

TEST_F(RankActivityTest, TheTopTenHasADefaultActivity) {
  open("AdventureRank");
  // No activity was entered before, so the request falls back to id 32.
  EXPECT_THAT(sent(), ElementsAre("361 adventureid: 32"));
}

TEST_F(RankActivityTest, TheTopTenIsDrawnOnlyFromAReply) {
  open("AdventureRank");
  reply(362, R"(selfRank: 3 item { nick: "a" } item { nick: "b" })");
  close("AdventureRank");
  open("AdventureRank");
  // Both openings asked, and the list received between them was not kept.
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("361"), HasSubstr("361")));
  EXPECT_EQ(rowViews(), 0);
  EXPECT_EQ(text("mYourRank"), "");
  reply(362, R"(selfRank: 0 item { nick: "c" })");
  // A rank of 0 from a reply is drawn, unlike the blank shown before one.
  EXPECT_EQ(text("mYourRank"), "0");
  EXPECT_EQ(row(1).text("mPlayerName"), "c");
  EXPECT_EQ(rowViews(), 1);
}

}  // namespace
}  // namespace qel
