/*
 * Exercises the task page: daily tasks, activity packages and growth tasks, with the server's side
 * played by replies. The fixture builds a task table of nine rows, and openWith() pushes records,
 * stores the tab to open on and then opens the page. Records live in the layer's TaskState and the
 * player's goods in the host's store, so both outlast the page. Many tests turn on that: an answer
 * has to act once, whether it finds the page in front, covered by another visit or gone.
 */
#include <fmt/core.h>

#include "qel/platform/ios/AppStore/install.h"
#include "qel/platform/ios/AppStore/task_state.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

using appstore::TaskState;

constexpr auto kPage = "TaskSystemPage";
// These are answers, and each but the last follows a request one lower, such as 71001 for
// kAccepted. kPush comes unasked.
constexpr int kAccepted = 71002, kRefreshed = 71004, kDone = 71006, kDailyReward = 71008, kPackageReward = 71010,
              kGrowthReward = 71012, kPush = 71018;
// Sent on showing growth tasks that are still to be seen; several tests expect it at most once.
constexpr auto kViewNotice = "71013 version: 1";

// The trailing space lets calls be joined into one push.
std::string daily(int id, int status, int progress = 0) {
  return fmt::format("everydayTaskInfos {{ taskID: {} taskStatus: {} taskProgress: {} }} ", id, status, progress);
}

std::string growth(int id, int status, int time = 0) {
  return fmt::format("growingTaskInfos {{ taskID: {} taskStatus: {} taskCreateTime: {} }} ", id, status, time);
}

// Package type 1 gets task id 10101, the id that the answers below write out in full.
std::string package(int type, int status) {
  return fmt::format("activityPackageInfos {{ taskID: {} taskStatus: {} Type: {} }} ", 10100 + type, status, type);
}

/// Task N is called "tN". Only 1 and 3 have a page, the arena.
struct TaskPageTest : PageTest {
  TaskPageTest() : PageTest(appstore::install) {
    std::string table =
        "id\tgoal\ttimes\trewards\tdescribe\tpoints\tquality\tpage\ttab\ttype\tcondition\tfailed\tguide\n";
    int id = 0;
    // A reward reads type_id_count, with commas between several. The counts 9999, 10000, 15000 and
    // 100001 lie around the point where numbers are shortened. The last entry begins with a piece
    // that cannot be read.
    for (const auto* reward :
         {"11001_1002_9999,61000_10001_1", "11001_1002_10000", "31000_101_15000", "32001_102_100001", "51000_1100_1",
          "42000_201_1", "61000_10001_1", "61000_10101_1", "broken,51000_1100_1"}) {
      ++id;
      // Every task needs 5 steps and gives 20 points. The description has 14 characters, two more
      // than fit a line.
      table +=
          fmt::format("{0}\tt{0}\t5\t{1}\t一二三四五六七八九十甲乙丙丁\t20\t2\t{2}\t2\t1\tcanArena\ttoo low\tguide\n",
                      id, reward, id == 1 || id == 3 ? "ArenaPage" : "none");
    }
    setTable("TaskTable.txt", table);
  }

  // The push and the tab have to come before open(), because the page reads both as it opens.
  // messages() then drops what this posted, so a test sees only its own.
  void openWith(const std::string& tasks, const char* tab = "0") {
    reply(kPush, tasks);
    setBlackBoard("TaskSystemPageTab", tab);
    open(kPage);
    messages();
  }

  TaskState& state() { return layer().state<TaskState>(); }
};

TEST_F(TaskPageTest, ShowsWhatTheServerPushedAtLoginAndAsksForNothing) {
  open(kPage);
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_TRUE(selected("mActivityButton"));
  // No push was played here, so these figures come from the state that the login left.
  EXPECT_EQ(text("mESACTaskNum1") + "/" + text("mESACTaskNum2"), "2/10");
  EXPECT_EQ(text("mDirectGoldNum1"), "20");
  EXPECT_THAT(rowKeys(), ElementsAre(1, 2, 3));
}

TEST_F(TaskPageTest, OpensOnTheStoredTabEachTime) {
  for (const auto& [tab, button] : {std::pair{"0", "mActivityButton"}, {"2", "mRewardsButton"}, {"7", "mHelpButton"}}) {
    openWith("", tab);
    // Switching tabs before quitting shows that the choice is not written back: the next opening
    // goes by the stored value again. A value of 7 opens the help tab.
    tap("onActivityButton");
    tap("onEncQuit");
    open(kPage);
    EXPECT_TRUE(selected(button)) << tab;
    EXPECT_EQ(visible("mESACNode"), *tab == '0');
    EXPECT_EQ(visible("mESRCSv"), *tab != '0');
  }
  row(2).tap("onESHCMenuItem");
  EXPECT_EQ(pages().back(), "TaskSystemHelpPopPage");
  EXPECT_EQ(host().blackBoard.SellectHelpID, 2);
  EXPECT_THAT(text("hostArguments"), HasSubstr("在酒馆招募"));
}

TEST_F(TaskPageTest, TheShownTabsButtonOnlySelectsItAgain) {
  openWith(daily(1, 1));
  // The state is changed behind the page's back. The tap on the shown tab draws none of it, so one
  // row and a count of 0 remain; leaving the tab and coming back draws both rows.
  state().EverydayTaskInfoList.push_back(state().EverydayTaskInfoList.front());
  state().TaskSystemBaseInfo.taskNum = 9;
  tap("onActivityButton");
  EXPECT_THAT(rowKeys(), ElementsAre(1));
  EXPECT_EQ(text("mESACTaskNum1"), "0");
  EXPECT_TRUE(selected("mActivityButton"));
  EXPECT_FALSE(selected("mRewardsButton") || selected("mHelpButton"));
  tap("onRewardsButton");
  tap("onActivityButton");
  EXPECT_THAT(rowKeys(), ElementsAre(1, 2));
}

TEST_F(TaskPageTest, TheBarAndTheBadges) {
  // The bar is activity divided by 100 and held between 0 and 1: 40 gives 0.4, 150 gives 1 and -5
  // gives 0.
  for (const auto& [activity, share] : {std::pair{40, 0.4F}, {150, 1.0F}, {-5, 0.0F}}) {
    openWith(fmt::format("activity: {}", activity));
    EXPECT_FLOAT_EQ(node("mESACExp").getScaleX(), share);
  }
  EXPECT_FALSE(visible("mEncNew1") || visible("mEncNew2"));
  openWith(daily(1, 3) + daily(2, 2) + daily(3, 3) + growth(4, 4) + growth(5, 3));
  // The two badges read "2" and "1": daily tasks count at status 3, growth tasks at status 4. The
  // growth task at status 3 is not counted.
  EXPECT_EQ(text("mEncNewNum1") + text("mEncNewNum2"), "21");
  EXPECT_TRUE(visible("mEncNew1") && visible("mEncNew2"));
}

TEST_F(TaskPageTest, ADailyTaskFromAcceptingToItsReward) {
  int guided = 0;
  layer().state<appstore::GuideLogic>().GuideFuncs["guide"] = [&] { ++guided; };
  openWith("taskNum: 1 " + daily(1, 1) + daily(2, 2));
  // Task 2 is accepted but has no page to jump to, so it gets no button.
  EXPECT_FALSE(row(2).visible("mAceeptBtn"));
  EXPECT_EQ(row(1).text("mIntroLabel"), "一二三四五六七八九十甲乙\n丙丁");
  row(1).tap(tr("@Task_Accept"));
  EXPECT_THAT(sent(), ElementsAre("71001 taskID: 1"));
  // The answer replaces the record of task 1, and 4 of the table's 5 steps are drawn.
  reply(kAccepted, "status: 1 taskNum: 2 everydayTaskInfo { taskID: 1 taskStatus: 2 taskProgress: 4 }");
  EXPECT_EQ(row(1).text("mESACName"), "t1 (4/5)");

  set("level", 4);
  row(1).tap(tr("@Task_JumpPage"));
  EXPECT_THAT(notices(), Contains("too low"));
  // A refused jump must not start the guide.
  EXPECT_EQ(guided, 0);
  set("level", 5);
  row(1).tap("onAceeptBtn");
  EXPECT_EQ(pages().back(), "ArenaPage");
  EXPECT_EQ(guided, 1);

  // The largest 32-bit count, so that adding one for the finished task would overflow a narrower
  // total.
  openWith("taskNum: 2147483647 " + daily(1, 3));
  row(1).tap(tr("@Task_Finish"));
  EXPECT_THAT(sent(), ElementsAre("71007 taskID: 1"));
  // Status 2 is a refusal, and the activity it carries is not taken over.
  reply(kDailyReward, "status: 2 activity: 20");
  EXPECT_EQ(text("mESACLveNum"), "0");
  // A success without figures makes the page count for itself: 20 points from the table and one
  // more task done.
  reply(kDailyReward, "status: 1");
  EXPECT_EQ(text("mESACLveNum"), "20");
  EXPECT_EQ(text("mESACTaskNum1"), "2147483648");
  EXPECT_THAT(rowKeys(), ElementsAre(1));
}

TEST_F(TaskPageTest, ARewardReplacesRecordsAndTotalsSilently) {
  int marked = 0;
  state().setNewTask = [&] { ++marked; };
  openWith("");
  // The status here is no success, yet the reward is still booked. The silver of 5000000000 does
  // not fit into 32 bits.
  reply(kGrowthReward, R"(status: 2 taskReward {
    toolInfo { id: 70 itemid: 10046 count: 3 } equipInfo { id: 71 itemid: 1100 } skillInfo { id: 72 itemid: 201 level: 2 }
    soulInfo { id: 73 itemid: 102 count: 4 } disciple { id: 74 itemid: 105 } goldcoins: 7 silvercoins: 5000000000 })");
  auto& store = host().serverData;
  EXPECT_EQ(store.getAndCreatToolInfo(70).count, 3);
  EXPECT_EQ(store.getAndCreatUserEquipInfo(71).itemid, 1100);
  EXPECT_EQ(store.getAndCreatSkillInfo(72), (UserSkillInfo{72, 201, 2}));
  EXPECT_EQ(store.getAndCreatSoulInfo(73).count, 4);
  EXPECT_EQ(store.getAndCreatDiscipleInfo(74).itemid, 105);
  // Totals missing from a reward leave the player's as they are, rather than setting them to 0.
  reply(kDailyReward, "taskReward {}");
  EXPECT_EQ(player().goldcoins, 7);
  EXPECT_EQ(player().silvercoins, 5000000000);
  EXPECT_THAT(messages(), IsEmpty());
  // One mark for each of the two rewards.
  EXPECT_EQ(marked, 2);
}

TEST_F(TaskPageTest, RefreshingAndCompletingAreHeardOnlyOnceAskedFor) {
  openWith("lastRefreshNum: 1 " + daily(1, 2));
  EXPECT_EQ(text("mESACRefreshLabel"), tr("@FreeRefresh"));
  EXPECT_FALSE(visible("mFreeRefreshNode"));
  // The page has asked for neither yet, so these answers go unheard and the gold stays at 5000.
  reply(kRefreshed, "status: 1 gold: 1");
  reply(kDone, "status: 1 gold: 1");
  EXPECT_EQ(player().goldcoins, 5000);

  tap("onFreeBtn");
  reply(kRefreshed, "status: 1 lastRefreshNum: 0 refreshPrice: 15 gold: 90 " + daily(4, 1) + daily(5, 1));
  EXPECT_EQ(text("mESACRefreshLabel"), tr("@GoldRefresh"));
  EXPECT_EQ(text("mDirectGoldNum2"), "15");
  EXPECT_EQ(row(2).text("mESACName"), "t5 (0/5)");
  EXPECT_EQ(player().goldcoins, 90);
  EXPECT_THAT(messages(), Contains("TitleStatusChange"));

  tap("onDirectBtn");
  // Gold comes twice here, 70 as the balance and 75 in the reward. The end value of 75 shows that
  // the reward is applied last.
  reply(kDone, "status: 1 taskNum: 3 activity: 60 gold: 70 taskReward { goldcoins: 75 } " + package(1, 1));
  EXPECT_EQ(text("mESACTaskNum1") + " " + text("mESACLveNum"), "3 60");
  // A package at status 1 is not claimable yet and has a grey icon.
  EXPECT_EQ(color("mESACIcoPic1"), (Color3B{128, 128, 128}));
  EXPECT_EQ(player().goldcoins, 75);

  // With this count at 0 the button gives a notice and sends nothing, so the requests below stay
  // at two.
  state().lastRefreshNum = 0;
  tap("onFreeBtn");
  EXPECT_THAT(notices(), Contains("@EverydayTask_Refresh_Over"));
  EXPECT_THAT(sent(), ElementsAre("71003 version: 1", "71005 version: 1"));
}

TEST_F(TaskPageTest, PackagesArePreviewedClaimedOrRefused) {
  openWith(package(1, 2) + package(2, 1));
  // No package of type 4 was pushed, so this tap does nothing. Type 2 is at status 1, and its tap
  // opens a preview instead of claiming.
  tap("onESACIcoPic4");
  tap("onESACIcoPic2");
  EXPECT_THAT(calls(), ElementsAre("addContent 培养丹 icon/tool10004.png 50 3", HasSubstr("突破石"),
                                   HasSubstr("经验丹"), "showPage @GiftPackPreviewText"));
  back();
  tap("onESACIcoPic1");
  // The refusal leaves the page in front and still listening, so the next answer is heard without
  // a new claim.
  reply(kPackageReward, "status: 4");
  EXPECT_THAT(notices(), ElementsAre("@Task_GetActivityPackage_NoItem"));
  EXPECT_EQ(pages().back(), kPage);

  const auto granted = "status: 1 activityPackageInfo { taskID: 10101 taskStatus: 3 Type: 1 } taskReward {}";
  reply(kPackageReward, granted);
  EXPECT_EQ(pages().back(), "PackPreviewPage");
  EXPECT_EQ(host().serverData.getAndCreateResInfo(2).count, 5000);
  back();
  reply(kPackageReward, granted);
  // The package is now at status 3, so the tap ends in a notice and the record still holds a
  // single claim.
  tap("onESACIcoPic1");
  EXPECT_THAT(notices(), Contains("@Task_ActivityPackage_AlreadyReward"));
  EXPECT_THAT(sent(), ElementsAre("71009 packageID: 1"));
}

TEST_F(TaskPageTest, APackagePreviewShowsNothingOfALongerOneBeforeIt) {
  openWith(package(1, 2) + package(2, 1) + package(3, 1) + package(4, 2));
  // The long preview has to come first: lines left over from its six would show up in the count of
  // three.
  for (const auto& [button, lines] : {std::pair{"onESACIcoPic4", 6}, {"onESACIcoPic1", 3}}) {
    tap(button);
    reply(kPackageReward, "status: 1 taskReward {}");
    EXPECT_EQ(std::ranges::count(text("hostArguments"), '\n'), lines);
    back();
  }
}

TEST_F(TaskPageTest, AfterAPushEachRowStillActsOnTheTaskThatItShows) {
  openWith(growth(4, 4) + growth(5, 2), "2");
  // The push turns the order of the records round, but task 4 is the newer and stays on top. The
  // tap must claim the task that is drawn, not the one at the same place in the push.
  reply(kPush, growth(5, 4, 1) + growth(4, 4, 2));
  EXPECT_EQ(row(1).text("mObjLabel"), "t4");
  EXPECT_EQ(text("mEncNewNum2"), "2");
  row(1).tap("onProceedButton");
  press("qelExit");
  // The page has left, so this push makes it send nothing more.
  reply(kPush, growth(1, 1));
  EXPECT_THAT(sent(), ElementsAre("71011 taskID: 4"));
}

TEST_F(TaskPageTest, GrowthTasksStandFinishedFirstThenNewest) {
  // Task 4 is finished and leads in spite of its early time. The rest follow by time: 8, 5, 5, 0.
  // Tasks 3 and 7 share a time, and 3 stands first though it was pushed later.
  openWith(growth(7, 2, 5) + growth(4, 4, 1) + growth(3, 3, 5) + growth(1, 1, 8) + growth(2, 2, 0), "2");
  std::vector<std::string> rows;
  for (const int key : rowKeys()) rows.push_back(row(key).text("mObjLabel") + " " + row(key).text("mESRCnum1"));
  // From 10000 on a count is divided by 10000 and marked W, without trailing zeros: 100001 gives
  // 10.0001W, 15000 gives 1.5W and 10000 gives 1W, while 9999 stays whole.
  EXPECT_THAT(rows, ElementsAre("t4 10.0001W", "t1 9999", "t3 1.5W", "t7 1", "t2 1W"));
  EXPECT_TRUE(row(1).visible("mEncFinish"));
  EXPECT_FALSE(row(2).visible("mEncFinish"));
  EXPECT_TRUE(row(2).visible("mBlingBlingEffect"));
  EXPECT_FALSE(row(3).visible("mBlingBlingEffect"));
  // Row 4 is task 7, which is under way and has no page to jump to.
  EXPECT_FALSE(row(4).visible("mProceedButton"));

  row(1).tap(tr("@Task_Finish"));
  EXPECT_THAT(sent(), ElementsAre(kViewNotice, "71011 taskID: 4"));
  // The growth tasks in the answer replace the whole list.
  reply(kGrowthReward, "status: 1 " + growth(5, 2));
  EXPECT_EQ(row(1).text("mObjLabel"), "t5");
}

TEST_F(TaskPageTest, AGrowthStatusBeyondFinishedShowsTheMarkAndButtonAsLaidOutAndDoesNothing) {
  // Status 4 is the finished one, so 5 is a value that the page has no rule for.
  openWith(growth(1, 5), "2");
  EXPECT_TRUE(row(1).visible("mEncFinish"));
  EXPECT_TRUE(row(1).visible("mProceedButton"));
  EXPECT_FALSE(row(1).visible("mBlingBlingEffect"));
  EXPECT_EQ(row(1).text("mProLabel"), "");
  row(1).tap("onProceedButton");
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(TaskPageTest, ARowViewShownAgainForAnotherTaskShowsWhatAViewMadeForItDoes) {
  // The button, its caption and the finished mark of the top row.
  const auto look = [this](const char* tab) {
    auto top = row(1);
    if (*tab == '0') {
      return fmt::format("{} {} '{}'", top.visible("mAceeptBtn"), top.visible("mESACAceept"), top.text("mESACAceept"));
    }
    return fmt::format("{} {} '{}' {}", top.visible("mProceedButton"), top.visible("mProLabel"), top.text("mProLabel"),
                       top.visible("mEncFinish"));
  };
  // The second state of several pairs has an odd status, or the id 99 that the table lacks. A row
  // that merely skipped such values would keep the button or caption of the first state.
  const struct {
    const char* tab;
    std::string before, after;
  } cases[] = {
      {"0", daily(1, 1), daily(1, 7)},   {"0", daily(1, 2), daily(1, 0)},   {"0", daily(2, 3), daily(2, -1)},
      {"0", daily(1, 2), daily(2, 2)},   {"0", daily(2, 3), daily(99, 1)},  {"2", growth(1, 4), growth(1, 5)},
      {"2", growth(1, 0), growth(1, 9)}, {"2", growth(1, 3), growth(2, 3)}, {"2", growth(2, 4), growth(99, 4)}};
  for (const auto& [tab, before, after] : cases) {
    // Opening the page on the second state gives the look to compare with.
    openWith(after, tab);
    const auto fresh = look(tab);
    openWith(before, tab);
    // The push changes the record while the page is open, so the row view already drawn for the
    // first state is used again.
    reply(kPush, after);
    EXPECT_EQ(look(tab), fresh) << before << "then " << after;
  }
}

TEST_F(TaskPageTest, EachGrowthNoticeGoesOnceEvenWhenTheJumpFails) {
  set("level", 4);
  openWith(growth(1, 0), "2");
  // A round trip to another tab shows that coming back does not send the view notice a second
  // time.
  tap("onHelpButton");
  tap("onRewardsButton");
  row(1).tap("onProceedButton");
  set("level", 5);
  // The first tap failed for want of level, the second jumps. Between them they send a single
  // 71015.
  row(1).tap("onProceedButton");
  EXPECT_EQ(pages().back(), "ArenaPage");
  EXPECT_THAT(sent(), ElementsAre(kViewNotice, "71015 taskID: 1"));
}

TEST_F(TaskPageTest, TheFirstRewardOpensThePageOfItsKind) {
  // The id picks the table row, and thus the type of its first reward. Task 9 starts with an
  // unreadable reward and the page does not fall back to its second; task 99 is not in the table.
  // Neither opens anything.
  const std::pair<int, const char*> cases[] = {{1, kPage},
                                               {3, "DiscipleHandInfoPage"},
                                               {4, "SoulInfoPage"},
                                               {5, "EquipHandInfoPage"},
                                               {6, "SkillHandInfoPage"},
                                               {7, "PropInfoPage"},
                                               {8, "GiftPreviewPage"},
                                               {9, kPage},
                                               {99, kPage}};
  for (const auto& [id, opened] : cases) {
    openWith(daily(id, 1));
    row(1).tap("onESACFace");
    EXPECT_EQ(pages().back(), opened) << id;
  }
  EXPECT_EQ(host().blackBoard.ShowSoul, 102);
}

TEST_F(TaskPageTest, OnlyAToolMarkedNoneOpensItsInformationAndABlankOneAnEmptyPreview) {
  // Replaces the fixture's view of two tools: one marked "none", the other holding just spaces.
  setTable("Tools.txt", "itemID\tincludeStr\n10001\tnone\n10101\t  \n");
  for (const auto& [id, opened] : {std::pair{7, "PropInfoPage"}, {8, "GiftPreviewPage"}}) {
    openWith(daily(id, 1));
    row(1).tap("onESACFace");
    EXPECT_EQ(pages().back(), opened) << id;
  }
  // The blank tool opens a preview to which nothing was added.
  EXPECT_THAT(calls(), AllOf(Contains("showPage @GiftPackPreviewText"), Not(Contains(HasSubstr("addContent")))));
}

TEST_F(TaskPageTest, EveryStatusHasANoticeWithAText) {
  openWith(package(1, 2));
  // These answers are heard only after a request, so the buttons are tapped first.
  for (const auto* button : {"onFreeBtn", "onDirectBtn", "onESACIcoPic1"}) tap(button);
  for (const auto& [opcode, count] : {std::pair{kAccepted, 4U},
                                      {kRefreshed, 4U},
                                      {kDone, 4U},
                                      {kDailyReward, 4U},
                                      {kPackageReward, 4U},
                                      {kGrowthReward, 3U}}) {
    // Seven statuses bring four notices, or three for a growth reward. The others, -1 among them,
    // pass silently. The second notice is the success, which belongs to status 1.
    for (int status = -1; status <= 5; ++status) reply(opcode, fmt::format("status: {}", status));
    const auto shown = notices();
    ASSERT_EQ(shown.size(), count) << opcode;
    EXPECT_THAT(shown[1], testing::EndsWith("_Success"));
    // Looking up a key without a text throws, so this catches a notice that has none.
    for (const auto& key : shown) EXPECT_NO_THROW(tr(key));
  }
}

TEST_F(TaskPageTest, BadRepliesChangeNothingAndALateRewardIsKeptSilently) {
  openWith(daily(1, 1) + daily(99, 1));
  // Task 99 is not in the table, so its row has nothing to accept.
  row(2).press("onAceeptBtn");
  EXPECT_THAT(sent(), IsEmpty());
  // Statuses outside the known range are dropped together with the record they carry: task 5 does
  // not join the list.
  for (const auto* fields : {"status: -1", "status: 4", "status: 9 everydayTaskInfo { taskID: 5 taskStatus: 3 }"}) {
    reply(kAccepted, fields);
  }
  // A push that cannot be read must not empty the lists.
  replyBytes(kPush, "\xff");
  ASSERT_EQ(state().EverydayTaskInfoList.size(), 2);
  EXPECT_EQ(state().EverydayTaskInfoList[0].taskstatus(), 1);
  press("qelExit");
  reply(kDailyReward, "status: 1 " + daily(2, 1));
  // An answer that comes while the page is away is applied by the next frame, so one has to pass
  // before the checks.
  frames();
  EXPECT_THAT(notices(), IsEmpty());
  ASSERT_EQ(state().EverydayTaskInfoList.size(), 1);
  EXPECT_EQ(state().EverydayTaskInfoList[0].taskid(), 2);
}

// A refresh and a completion answered while the page is away, by each way: the gold, the counters, the tasks and the
// reward are the player's by the next frame, without a notice, and the page back draws them; nothing counts twice,
// whether the page is back before the next frame or not, and whether a second visit of the page is in front.
TEST_F(TaskPageTest, APaidAnswerWhileAwayIsKeptAndShownOnReturn) {
  // The helper cannot know how this page leaves and returns, so it is given the means: sending it
  // an event, closing it and opening it.
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close(kPage); }, [&] { open(kPage); });
  for (const auto& away : answeredAway(*this, ways)) {
    for (const bool twoVisits : {false, true}) {
      const auto name = fmt::format("{}, {}", away.name, twoVisits ? "two visits" : "one");
      // The state outlives a round, so each one starts from the main page and a full push.
      show("MainPage");
      reply(kPush, "lastRefreshNum: 1 taskNum: 2 " + daily(1, 2) + package(1, 1));
      setBlackBoard("TaskSystemPageTab", "0");
      open(kPage);
      if (twoVisits) open(kPage);
      tap("onFreeBtn");
      tap("onDirectBtn");
      EXPECT_THAT(sent(), ElementsAre("71003 version: 1", "71005 version: 1")) << name;
      // The store keeps its goods from round to round, and a reward carries the new total. The
      // expected value is therefore built on the count held now.
      int tools = host().serverData.getAndCreatToolInfo(70).count;
      away.run([&] {
        // Balances of 90 and then 70 arrive; ending at 70 shows that the answers are applied in
        // the order they came.
        reply(kRefreshed, "status: 1 lastRefreshNum: 0 refreshPrice: 15 gold: 90 " + daily(4, 1));
        reply(kDone, "status: 1 taskNum: 3 activity: 60 gold: 70 taskReward { toolInfo { id: 70 itemid: 10046 count: " +
                         std::to_string(tools += 3) + " } } " + package(1, 2));
      });
      EXPECT_THAT(notices(), IsEmpty()) << name;
      EXPECT_EQ(player().goldcoins, 70) << name;
      EXPECT_EQ(host().serverData.getAndCreatToolInfo(70).count, tools) << name;
      ASSERT_EQ(state().EverydayTaskInfoList.size(), 1U) << name;
      EXPECT_EQ(state().EverydayTaskInfoList[0].taskid(), 4) << name;
      EXPECT_EQ(text("mESACRefreshLabel"), tr("@GoldRefresh")) << name;
      EXPECT_EQ(text("mESACTaskNum1") + " " + text("mESACLveNum"), "3 60") << name;
      // The package went from status 1 to 2, so its icon is no longer grey.
      EXPECT_EQ(color("mESACIcoPic1"), Color3B{}) << name;
      EXPECT_EQ(row(1).text("mESACName"), "t4 (0/5)") << name;
      // Heard by the page back, an answer acts once.
      tap("onFreeBtn");
      reply(kRefreshed, "status: 1 lastRefreshNum: 0 gold: 60");
      frames();
      EXPECT_THAT(notices(), ElementsAre("@EverydayTask_Refresh_Success")) << name;
      EXPECT_EQ(player().goldcoins, 60) << name;
      // Empties both records, because the next round expects just its own requests.
      sent();
      messages();
    }
  }
}

// A daily task's reward, a package and a growth task's reward claimed while the page is away, by each way, with one
// visit of the page or two: the page asks nothing on entering, so the reward and the records are the player's by the
// next frame without a notice or a preview, and the page back draws them; the reward counts once.
TEST_F(TaskPageTest, AClaimAnsweredWhileAwayIsKeptAndShownOnReturn) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close(kPage); }, [&] { open(kPage); });
  enum Claim { kDaily, kPackage, kGrowth };
  for (const auto& away : answeredAway(*this, ways)) {
    for (const bool twoVisits : {false, true}) {
      for (const Claim claim : {kDaily, kPackage, kGrowth}) {
        const auto name = fmt::format("{}, {}, claim {}", away.name, twoVisits ? "two visits" : "one", int{claim});
        show("MainPage");
        reply(kPush, "taskNum: 2 activity: 0 " + daily(1, 3) + package(1, 2) + growth(4, 4, 1));
        // Growth tasks are on tab 2, while daily tasks and packages share tab 0.
        setBlackBoard("TaskSystemPageTab", claim == kGrowth ? "2" : "0");
        open(kPage);
        if (twoVisits) open(kPage);
        sent();
        // The reward names a total, so this same number goes into the answer and into the check
        // after it.
        const int tools = host().serverData.getAndCreatToolInfo(70).count + 3;
        const auto reward = fmt::format("taskReward {{ toolInfo {{ id: 70 itemid: 10046 count: {} }} }} ", tools);
        if (claim == kDaily) row(1).tap(tr("@Task_Finish"));
        if (claim == kPackage) tap("onESACIcoPic1");
        if (claim == kGrowth) row(1).tap(tr("@Task_Finish"));
        EXPECT_THAT(sent(), ElementsAre(claim == kDaily     ? "71007 taskID: 1"
                                        : claim == kPackage ? "71009 packageID: 1"
                                                            : "71011 taskID: 4"))
            << name;
        away.run([&] {
          // The push set 2 tasks done and no activity, so counting the answer once gives "3 20"; a
          // second time would make it 4 tasks.
          if (claim == kDaily) reply(kDailyReward, "status: 1 activity: 20 " + daily(1, 4) + reward);
          if (claim == kPackage) {
            reply(kPackageReward, "status: 1 activityPackageInfo { taskID: 10101 taskStatus: 3 Type: 1 } " + reward);
          }
          if (claim == kGrowth) reply(kGrowthReward, "status: 1 " + growth(5, 2) + reward);
        });
        EXPECT_THAT(notices(), IsEmpty()) << name;
        // No preview may open over the page for a claim that was answered while it was away.
        EXPECT_EQ(pages().back(), kPage) << name;
        EXPECT_EQ(host().serverData.getAndCreatToolInfo(70).count, tools) << name;
        if (claim == kDaily) {
          EXPECT_EQ(text("mESACTaskNum1") + " " + text("mESACLveNum"), "3 20") << name;
        }
        if (claim == kPackage) {
          // The tap proves that the record reached status 3: it brings the notice, and nothing is
          // sent.
          tap("onESACIcoPic1");
          EXPECT_THAT(notices(), ElementsAre("@Task_ActivityPackage_AlreadyReward")) << name;
        }
        if (claim == kGrowth) {
          EXPECT_EQ(row(1).text("mObjLabel"), "t5") << name;
        }
        EXPECT_THAT(sent(), IsEmpty()) << name;
        messages();
      }
    }
  }
}

TEST_F(TaskPageTest, ALongListRecyclesItsViewsAndIdlesForFree) {
  std::string tasks;
  // Equal statuses leave the time to decide, newest first. Time 10000 is in row 1, so time 5000 is
  // in row 10000 - 5000 + 1 = 5001, and that is the one task the table lacks.
  for (int time = 1; time <= 10000; ++time) tasks += growth(time == 5000 ? 99 : 2, 2, time);
  openWith(tasks, "2");
  EXPECT_LE(rowViews(), 12);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  // An unknown task keeps its row, with a blank name.
  EXPECT_EQ(row(5001).text("mObjLabel"), "");
}

/// When the answers to a refresh, a completion and a package claim arrive, sent by the visit below with the page pushed
/// over itself.
enum class Arrival {
  kWhileCovered,    ///< The visit on top is in sight.
  kAfterTopClosed,  ///< The visit that asked is in sight again.
  kInFront,         ///< The visit on top asked, and is in sight.
};

// Takes over the task table and openWith(), and runs its test once for each arrival.
struct TaskPageTwiceTest : TaskPageTest, testing::WithParamInterface<Arrival> {};

// Each answer acts once, in the visit in sight, whichever visit subscribed to it as it sent: the free refresh is used
// up there, the completion counted, and the package's notice, preview and reward are those of one claim.
TEST_P(TaskPageTwiceTest, AnAnswerActsInTheVisitInSightWhicheverAsked) {
  reply(kPush, "lastRefreshNum: 1 " + daily(1, 2) + package(1, 2));
  setBlackBoard("TaskSystemPageTab", "0");
  show(kPage);
  // Sending is also what subscribes a visit to the answers, so the place of this call decides
  // which visit listens.
  const auto ask = [this] {
    tap("onFreeBtn");
    tap("onDirectBtn");
    tap("onESACIcoPic1");
  };
  // The page is opened over itself in each case. Asking before that makes the lower visit the one
  // that asked, asking after it the upper.
  if (GetParam() != Arrival::kInFront) ask();
  open(kPage);
  if (GetParam() == Arrival::kInFront) ask();
  // Takes the upper visit away, so the answers find the visit that asked in sight.
  if (GetParam() == Arrival::kAfterTopClosed) close(kPage);
  // Drops what the set-up caused, so the exact list of notices below belongs to the answers.
  messages();
  notices();

  reply(kRefreshed, "status: 1 lastRefreshNum: 0 refreshPrice: 15 gold: 90 " + daily(4, 1));
  // The package is sent as claimable again, ahead of the answer that grants it.
  reply(kDone, "status: 1 taskNum: 3 activity: 60 gold: 70 taskReward {} " + package(1, 2));
  reply(kPackageReward, "status: 1 activityPackageInfo { taskID: 10101 taskStatus: 3 Type: 1 } taskReward {}");
  // Exactly three notices: were both visits to act, some would appear twice.
  EXPECT_THAT(notices(), ElementsAre("@EverydayTask_Refresh_Success", "@EverydayTask_Done_Success",
                                     "@Task_GetActivityPackage_Success"));
  EXPECT_EQ(pages().back(), "PackPreviewPage");
  EXPECT_EQ(host().serverData.getAndCreateResInfo(2).count, 5000);
  EXPECT_EQ(player().goldcoins, 70);
  // Leaves the preview, so that the texts below are read from the task page.
  back();
  EXPECT_EQ(text("mESACRefreshLabel"), tr("@GoldRefresh")) << "the free refresh is used up";
  EXPECT_EQ(text("mESACTaskNum1"), "3");
}

INSTANTIATE_TEST_SUITE_P(Arrivals, TaskPageTwiceTest,
                         testing::Values(Arrival::kWhileCovered, Arrival::kAfterTopClosed, Arrival::kInFront));

}  // namespace
}  // namespace qel
