/*
 * Opens the trial's list popups, the floor ranking, the handbook of guests and the guests'
 * ranking, and checks what their rows show for given replies. Both rankings send back the version
 * of their last reply, so that an empty answer can mean that nothing changed and the held data
 * stays on show. Long lists are scrolled through row(), which also exercises the reuse of row
 * views.
 */
#include "tests/helltrial/trial_fixture.h"

namespace qel {
namespace {

using TrialListsTest = TrialTest;

TEST_F(TrialListsTest, TheRankingOpensOnItsScreensTabAndKeepsWhatAReplyLeavesOut) {
  enter();
  fightScreen().tap("onShowRanking");
  reply(41008, R"(version: 6 myRank { myRank: 7 maxPoint: 12 } historyMyRank { myRank: 0 maxPoint: 3 }
                  distrialRanksToday { rank: 1 name: "甲" icon: 101 fightValue: 900 point: 40 playerId: 77 })");
  EXPECT_TRUE(selected("mNowRanking"));
  EXPECT_EQ(text("mRankingNum") + " " + text("mTestLevelNum"), "7 12");
  EXPECT_EQ(row(1).text("mFightValue") + " " + row(1).text("mFightLayerNum"), "900 40");
  row(1).tap("onTeamBtn");
  tap("onYesterdayRanking");
  // A rank of 0 means not listed, and shows a text instead of the number.
  EXPECT_EQ(text("mRankingNum"), tr("@NotIntoTheList"));
  EXPECT_THAT(rowKeys(), IsEmpty());
  EXPECT_THAT(sent(), ElementsAre("41007 version: 1", "217 version: 1 isNpc: 0 relationType: 9999 relationId: 77"));

  tap("onNowRanking");
  tap("onConfirmation");
  // The reset's reply brings back the start screen, whose ranking button opens yesterday's tab
  // rather than today's.
  reply(41006);
  page("HellTrialStartPage").tap("onShowRanking");
  EXPECT_THAT(sent(), ElementsAre("41007 version: 6"));
  reply(41008);
  EXPECT_TRUE(selected("mYesterdayRanking"));
  EXPECT_EQ(text("mTestLevelNum"), "3");
}

TEST_F(TrialListsTest, AReusedRankingRowKeepsNothingOfItsLastPlayer) {
  std::string rows;
  for (int rank = 1; rank <= 10000; ++rank) {
    // Just the first 20 have an icon, so a reused view that kept its old picture would show one at
    // rank 21 or later.
    rows += fmt::format("historyDistrialRanks {{ rank: {} icon: {} }}", rank, rank <= 20 ? 101 : 0);
  }
  open("HelTrialRankPage");
  const std::string unranked = text("mRankingNum") + text("mTestLevelNum");
  reply(41008, rows);
  EXPECT_EQ(text("mRankingNum") + text("mTestLevelNum"), unranked) << "no line of the player's has come";
  EXPECT_LE(rowViews(), 12);
  const Color3B ofTheBest = row(1).color("mName");
  for (int rank = 1; rank <= 40; ++rank) {
    SCOPED_TRACE(rank);
    auto player = row(rank);
    EXPECT_EQ(player.visible("mRank2"), rank == 2);
    EXPECT_EQ(player.image("mPlayerInfo").empty(), rank > 20);
    EXPECT_EQ(player.color("mName") == ofTheBest, rank <= 20);
  }
  EXPECT_EQ(row(4).text("mRank4"), "4");
  EXPECT_EQ(row(3).text("mRank4"), "");
  // Lets the scrolled list settle, so that only its idle cost is measured.
  frames(60);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
}

TEST_F(TrialListsTest, TheHandbookUncoversTheBeatenAndLeadsToTheBoxAndTheRanking) {
  enter({.more = "hidePointNum: 2"});
  tap("onInfernalHandbook");
  reply(41010, "isFinish: [7, 99]");
  EXPECT_EQ(text("mStateExplain1") + text("mStateExplain2") + text("mRewardExplain"), "925");
  // Nine guests stand three to a row with the highest row first, so guest 7 is the first picture
  // of row 3.
  EXPECT_THAT(rowKeys(), ElementsAre(3, 2, 1));
  EXPECT_EQ(row(3).image("mEquipPic1"), "trial/guest7.png");
  EXPECT_EQ(row(3).image("mBgPic1"), "person/u_CardBG04.png");

  tap("onTreasureBox");
  EXPECT_EQ(rowAt(0).text("mNumber"), "300");
  // The box only previews its content; the player's gold stays as it was.
  EXPECT_EQ(player().goldcoins, 5000);
  tap("onClose");

  tap("onMysteryVisitorRankingBtn");
  reply(41014, "version: 4 myRank: 9 maxPoint: 2 playerDisTrialInfo { rank: 1 fightValue: 900 point: 8 }");
  EXPECT_EQ(text("mRankingNum") + text("mTestLevelNum") + row(1).text("mGrade") + row(1).text("mBeatNum"), "929008");
  tap("onConfirmation");
  tap("onMysteryVisitorRankingBtn");
  EXPECT_THAT(sent(), ElementsAre("41009 version: 1", "41013 version: 1", "41013 version: 4"));

  reply(41010, "isFinish: [1, 2, 3, 4, 5, 6, 7, 8, 9]");
  EXPECT_FALSE(visible("mTreasureBox") || visible("mTreasureBoxNode"));
}

TEST_F(TrialListsTest, ALongHandbookWithoutBoxes) {
  std::string guests = "id\ticon\torder\tgroup\n";
  for (int id = 1; id <= 100; ++id) guests += fmt::format("{0}\tguest{0}.png\n", id);
  setTable("DisTrialHideConfig.txt", guests);
  setTable("DisTrialHideRewardConfig.txt", "id\tnum\trewardString\n");
  enter();
  reply(41010, "isFinish: 100");
  // 100 guests fill 33 rows and one place: guest 100, the only one beaten, is alone in row 34.
  for (int key = 34; key >= 1; --key) EXPECT_EQ(row(key).visible("mQualityPic1"), key == 34) << key;
  tap("onTreasureBox");
  EXPECT_FALSE(isOpen("GoodsShowListPage"));
}

}  // namespace
}  // namespace qel
