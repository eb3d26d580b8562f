/*
 * Follows the trial page from its start screen through the opening doors to the floor view, and
 * back by a reset or by leaving. Starting takes a lock that a run's reply normally frees at the
 * end of the doors' animation; several tests cut that path short and then check that a new start
 * still sends its request. The rest covers what the floor view draws from replies and tables,
 * including broken ones. Tables are read once per game, so a test must set them before it first
 * enters.
 */
#include "qel/framework/popups/confirm.h"
#include "qel/framework/popups/help.h"
#include "tests/helltrial/trial_fixture.h"

namespace qel {
namespace {

using TrialScreensTest = TrialTest;

constexpr auto kStartRequest = "41001 version: 1 isStart: true";

TEST_F(TrialScreensTest, ARunStartsOnceAndTheDoorsOpenOnYesterdaysBonus) {
  openActivity(kActivityType);
  reply(41002, "isStart: true disTrialStartInfo { currentCount: 2 remainingCount: -1 maxPoint: 9 }");
  reply(41002, "isStart: true");
  EXPECT_THAT(sent(), ElementsAre("41001 version: 1 isStart: false"));
  // The remaining count of -1 is shown as 0. The second reply has no start info and leaves these
  // texts alone.
  EXPECT_EQ(text("mStatusTitle"), tr("@TestRecordTex", {"2", "0"}));
  EXPECT_EQ(text("mMaximumTestTitle"), tr("@TestMaxLevelTex", {"9"}));
  EXPECT_FALSE(canTap("onStartBattle"));

  tap("onStartTest");
  // The first press still waits for its answer, so the second sends nothing.
  tap("onStartTest");
  info({.more = "preMaxPoint: 18 disTrialAttribute { attack: 12 life: 1 defence: 2 }"});
  EXPECT_THAT(sent(), ElementsAre(kStartRequest, "41023 version: 1"));
  EXPECT_TRUE(visible("mStartNode"));
  wait(1.1);
  EXPECT_EQ(text("mAddPercentage"), tr("@HellTrialAddPercent", {"12"}));
  EXPECT_EQ(text("mResults"), tr("@YesterdayHighestNotice", {"18"}));
  tap("onClose");
  EXPECT_FALSE(visible("mStartNode"));
}

TEST_F(TrialScreensTest, TheStartLockIsFreedWhenNoDoorsWillOpen) {
  openActivity(kActivityType);
  tap("onStartTest");
  // This answer brings no run, so no doors will open to free the lock; the reply itself has to.
  reply(41002, "isStart: true");
  sent();
  tap("onStartTest");
  EXPECT_THAT(sent(), ElementsAre(kStartRequest));

  leave();
  openActivity(kActivityType);
  sent();
  tap("onStartTest");
  EXPECT_THAT(sent(), ElementsAre(kStartRequest));
}

TEST_F(TrialScreensTest, ALayoutLoadedAgainWhileTheDoorsOpenFreesTheStartLock) {
  // A host may load and enter the page again without leaving it: the opening doors go with the old screens.
  openActivity(kActivityType);
  reply(41002, "isStart: true");
  tap("onStartTest");
  info({.more = "remainingCount: 1"});
  // Stops partway through the doors, which need about 1.1 seconds, so their last step never comes
  // to free the lock.
  wait(0.3);
  page("HellTrialPage").press("qelLoad");
  page("HellTrialPage").press("qelEnter");
  info({.more = "remainingCount: 1"});
  reply(41024, "attId: 0");
  tap("onAllExecuteBtn");
  tap("onViewPackage");
  // The reset returns to the start screen, where a lock left by the interrupted doors would
  // swallow the next press.
  reply(41006, "disTrialStartInfo { currentCount: 3 remainingCount: 1 }");
  sent();
  tap("onStartTest");
  EXPECT_THAT(sent(), ElementsAre(kStartRequest));
}

TEST_F(TrialScreensTest, TheTrialInSightStartsItsRunOnceTheSameTrialOnTopHasGone) {
  openActivity(kActivityType);
  // Two trial pages now lie on one another. After back() the lower one must take the replies again
  // and run its own doors.
  open("HellTrialPage");
  back();
  reply(41002, "isStart: true");
  sent();
  tap("onStartTest");
  info({.more = "preMaxPoint: 18 disTrialAttribute { attack: 12 life: 1 defence: 2 }"});
  EXPECT_THAT(sent(), ElementsAre(kStartRequest, "41023 version: 1"));
  wait(1.1);
  EXPECT_TRUE(isOpen("HellTrialYesterdayAttr"));
  EXPECT_FALSE(page("HellTrialPage").visible("mStartNode"));
}

TEST_F(TrialScreensTest, AConfirmedResetClosesTheDoorsAndANewRunOpensThem) {
  enter({.more = "remainingCount: 1"});
  tap("onAllExecuteBtn");
  EXPECT_EQ(layer().state<CommonPopupPageConfirmAndClose>().mPopMsg, tr("@WhetherReset"));
  tap("onClose");
  EXPECT_THAT(sent(), IsEmpty());
  tap("onAllExecuteBtn");
  // In this shared popup onViewPackage accepts and onClose declines; only accepting sends the
  // reset.
  tap("onViewPackage");
  reply(41006, "disTrialStartInfo { currentCount: 3 remainingCount: 1 }");
  EXPECT_THAT(sent(), ElementsAre("41005 version: 1"));
  EXPECT_EQ(text("mStatusTitle"), tr("@TestRecordTex", {"3", "1"}));
  frames(2);
  EXPECT_EQ(page("HellTrialStartPage").timeline(), "End");

  tap("onStartTest");
  info({});
  wait(1.1);
  EXPECT_FALSE(isOpen("HellTrialYesterdayAttr")) << "there is no bonus";
  EXPECT_TRUE(canTap("onStartBattle"));
  // The new run names no remaining count, so no reset is left and the button is off.
  EXPECT_FALSE(enabled("mAllExecuteBtn"));
}

TEST_F(TrialScreensTest, TheHelpNumbersItsRowsUnderATitle) {
  setTable("DisTrialHelp.txt", "id\tcontent\n7\tclimb\n9\twin\n");
  openActivity(kActivityType);
  tap("onHelp");
  tap("onClose");
  // Opened a second time to show that the rows are built anew and not added to the old ones.
  tap("onHelp");
  EXPECT_THAT(layer().state<CommonHelpPageVar>().rows(),
              ElementsAre(HelpRow{"", tr("@HellTrialHelpTitle")}, HelpRow{"", "1. climb"}, HelpRow{"", "2. win"}));
}

TEST_F(TrialScreensTest, FloorsTakeTheLaddersPlacesInTurn) {
  setTable(
      "DisTrialStageConfig.txt",
      "id\ttype\tgold\treward\n1\t\t\t11001_1001_1\n2\t\t\t11001_1001_1\n5\t\t\t11001_1001_1\n6\t\t\t11001_1001_1\n");
  const struct {
    int floor;
    const char *position, *climb, *head, *previous;
    int fire;
  } cases[] = {{1, "Stop0", "NextLevel2", "mHead1", nullptr, 3},
               {2, "Stop1", "NextLevel1", "mHead2", "mHead1", 2},
               {5, "Stop2", "NextLevel2", "mHead3", "mHead2", 3},
               {6, "Stop3", "NextLevel3", "mHead1", "mHead3", 1}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.floor);
    const TrialRun run{.floor = expected.floor, .more = "preNpcId: 4"};
    enter(run);
    EXPECT_EQ(fightScreen().timeline(), expected.position);
    EXPECT_EQ(image(expected.head), "trial/guardian2.png");
    // The first floor has nothing below it, so no previous head is expected there.
    if (expected.previous) {
      EXPECT_EQ(image(expected.previous), "trial/guardian4.png");
    }
    for (int fire = 1; fire <= 5; ++fire) EXPECT_EQ(visible(fmt::format("mBossFire{}", fire)), fire == expected.fire);
    tap("onStartBattle");
    comeBack(true, run);
    EXPECT_EQ(fightScreen().timeline(), expected.climb);
    leave();
  }
}

TEST_F(TrialScreensTest, TheFloorViewShowsBonusesLampsConditionAndReward) {
  setTable("DisTrialStageConfig.txt",
           "id\ttype\tgold\treward\n2\t\t\tnone\n"
           "3\t\t\t11001_1001_20,broken,61000_9999_1,61000_10001_4,11001_1002_5\n3\t\t\tnone\n");
  enter({.lamps = 3, .more = "maxPoint: 3 disTrialAttribute { attack: 1 life: 2 defence: 3 }"});
  EXPECT_EQ(text("mAttack") + text("mHP") + text("mDefen"), "123");
  EXPECT_EQ(text("mLevel"), tr("@HellTrialConditionType2", {"15"}));
  EXPECT_TRUE(visible("mTestHP3"));
  EXPECT_FALSE(visible("mTestHP4"));
  EXPECT_EQ(text("mEveryDayRewardCount1"), "x20");
  EXPECT_FALSE(visible("mEveryDayRewardNode2") || visible("mEveryDayRewardNode3"));
  // Entries keep their own slots: the fourth stays in slot 4 rather than moving up into the empty
  // ones.
  EXPECT_EQ(text("mEveryDayRewardCount4"), "x4");
  EXPECT_TRUE(visible("mTitleAnimation"));

  info({.lamps = 9, .more = "maxPoint: 2"});
  EXPECT_FALSE(visible("mTitleAnimation"));
  EXPECT_FALSE(visible("mTestHP4")) << "an impossible count changes nothing";

  info({.floor = 2});
  EXPECT_TRUE(visible("mTitleAnimation"));
  EXPECT_EQ(text("mGetExplainTex"), tr("@GetNothingExplainTex"));
  EXPECT_FALSE(visible("mEveryDayRewardNode1"));
  // Sets the previous guardian's head first, so that the next reply, which names none, has
  // something to leave alone.
  info({.floor = 2, .more = "preNpcId: 4"});
  info({.floor = 2});
  EXPECT_EQ(image("mHead1"), "trial/guardian4.png") << "a run without a previous guardian leaves its head";

  info({.floor = -7, .guardian = 99});
  EXPECT_THAT(log(),
              testing::IsSupersetOf({"DisTrialNpcConfig.txt chucuole ", "cehua peibiao chucuo le ", "biao peicuole "}));
  reply(41002);
  EXPECT_EQ(text("mWhatCheckpoint"), tr("@HellTrialNowStage", {"-7"})) << "a reply without a run keeps the last";
}

TEST_F(TrialScreensTest, TheTablesAreReadOnceWhileTheGameRuns) {
  enter();
  leave();
  // Floor 3's guardian would get another condition and picture from this table; the old ones below
  // show that it was not read again.
  setTable("DisTrialNpcConfig.txt", "id\tcondition\ticonpath\n2\t3_9\ttrial/guardian9.png\n");
  enter();
  EXPECT_EQ(text("mLevel"), tr("@HellTrialConditionType2", {"15"}));
  EXPECT_EQ(image("mHead3"), "trial/guardian2.png");
}

TEST_F(TrialScreensTest, RepliesAndPressesBeforeTheFirstRunStartNoFight) {
  openActivity(kActivityType);
  sent();
  // The button cannot be tapped before a run, so the handler is called directly.
  fightScreen().press("onStartBattle");
  for (const int opcode : {41004, 41012, 41016, 41018, 41020, 41022, 41024}) {
    reply(opcode);
    // A lone byte in place of a message: an undecodable reply must do as little as an empty one.
    replyBytes(opcode, "\xff");
  }
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(pages(), ElementsAre("AdventurePage", "HellTrialPage"));
  reply(41002);
  // An answer without isStart is treated as a run in progress and asks for the bonus, even with no
  // run inside.
  EXPECT_THAT(sent(), ElementsAre("41023 version: 1"));
}

TEST_F(TrialScreensTest, LeavingTakesTheEmbeddedPagesAndWhateverTheyStillHadToDo) {
  openActivity(kActivityType);
  tap("onStartTest");
  info({.more = "hideEndTime: 60000 disTrialAttribute { attack: 5 }"});
  wait(1);  // The doors' last step is due on the next frame.
  leave();
  wait(1);
  EXPECT_THAT(pages(), ElementsAre("MainPage"));
  EXPECT_FALSE(isOpen("HellTrialHundengPage"));
  EXPECT_FALSE(guestTimeRuns());

  enter();
  // The second exit finds nothing left to take down, and the entry after it must still build a
  // working page.
  for (const auto* event : {"qelExit", "qelExit", "qelEnter"}) page("HellTrialPage").press(event);
  answerEntries(1, {.more = "hideEndTime: 60000"}, 0);
  reply(41006);
  wait(1);
  EXPECT_FALSE(isOpen("HellTrialMainPage"));
}

}  // namespace
}  // namespace qel
