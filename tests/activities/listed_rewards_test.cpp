/*
 * Drives two pages that list rewards, activity 130 and activity 131, through the server's replies
 * and the player's taps. Each fixture opens its activity and takes the opening request off the
 * record, so a test sees only the lines it causes itself. A list reply fills rows that are counted
 * from 1 in the order of the reply, while a claim is sent and answered by the reward's id. A
 * claim's answer also opens a popup, which the tests leave with back() before they read the rows
 * again.
 */
#include <fmt/core.h>

#include "qel/activities/install.h"
#include "qel/protocol/NewAccLogin_pb.pb.h"
#include "qel/protocol/codec.h"
#include "tests/support/allocations.h"
#include "tests/support/heap.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

struct AccumulateLoginTest : PageTest {
  AccumulateLoginTest() : PageTest(activities::install) {
    openActivity(130);
    EXPECT_THAT(sent(), ElementsAre("30601 version: 1"));
  }
};

// The ids are 7, 8 and 7, so one claim through row 1 has to mark rows 1 and 3 and leave row 2
// alone. A canGet of 2 can be claimed, 1 is already claimed, and a missing one is not yet reached.
TEST_F(AccumulateLoginTest, AClaimReplyReplacesEveryRowOfItsId) {
  reply(30602, R"(items { rewardId: 7 rewardText: "a" canGet: 2 } items { rewardId: 8 } items { rewardId: 7 })");
  EXPECT_EQ(row(1).text("mDays"), "a");
  EXPECT_EQ(row(2).text("mGetRewardLable"), tr("@LvUpReceive"));
  EXPECT_FALSE(row(2).enabled("mGetReward"));
  row(1).tap("onGetRewardBtn");
  EXPECT_THAT(sent(), ElementsAre("30603 version: 1 rewardId: 7"));

  reply(30604, "userReward { goldCoins: 1 } Item { rewardId: 7 canGet: 1 }");
  EXPECT_EQ(player().goldcoins, 1);
  EXPECT_EQ(text("mTitle"), tr("@AccumulateLoginRewardTitle"));
  back();
  for (const int key : {1, 3}) EXPECT_EQ(row(key).text("mGetRewardLable"), tr("@AlreadyGetReward"));
  EXPECT_EQ(row(2).text("mGetRewardLable"), tr("@LvUpReceive"));
  // The answer alone updates the rows: the list is not asked for again after a claim.
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(AccumulateLoginTest, AClaimReplyWithoutItsRowChangesNoRow) {
  // The id is 0 on purpose: an answer without an item must not be read as one for id 0, which
  // would match this row.
  reply(30602, R"(items { rewardId: 0 rewardText: "a" canGet: 2 })");
  reply(30604);
  back();
  EXPECT_EQ(row(1).text("mDays"), "a");
  EXPECT_TRUE(row(1).enabled("mGetReward"));
}

// The first reply leaves an enabled button in row 1 and a caption in row 2. The states 7 and -1
// must clear both, not just leave them as drawn.
TEST_F(AccumulateLoginTest, AStateOfNoKnownMeaningShowsNothingOfTheRowThatTheViewShowedBefore) {
  reply(30602, "items { canGet: 2 } items { canGet: 1 }");
  reply(30602, "items { canGet: 7 } items { canGet: -1 }");
  for (const int key : {1, 2}) {
    EXPECT_FALSE(row(key).enabled("mGetReward")) << key;
    EXPECT_EQ(row(key).text("mGetRewardLable"), "") << key;
  }
}

// Five rewards are sent, yet slot 4 stays hidden and pressing it opens nothing. Slot 1 opens
// 10001, the second reward sent, so a slot's number is no index into the reply's list.
TEST_F(AccumulateLoginTest, ATapOpensTheItemDrawnInTheSlot) {
  std::string rewards;
  for (const int id : {9999, 10001, 10002, 10003, 10004}) {
    rewards += fmt::format("reward {{ itemType: 61000 itemId: {} count: 1 }}", id);
  }
  reply(30602, "items { rewardInfos { " + rewards + " } }");
  EXPECT_FALSE(row(1).visible("mRewardNode4"));
  row(1).press("onRewardQuality4");
  row(1).tap("onRewardQuality1");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10001"));
}

TEST_F(AccumulateLoginTest, CountsDownToTheEndText) {
  frames();
  EXPECT_FALSE(visible("mCD"));
  reply(30602, "stopTime: 90061");
  frames();
  // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second. The
  // match stops at the minutes, so a second that passes in these frames does not matter.
  EXPECT_THAT(text("mCD"), HasSubstr("1" + tr("@Day") + "01" + tr("@Hour") + "01"));
  reply(30602, "stopTime: 1");
  wait(3);
  EXPECT_TRUE(visible("mCD"));
  EXPECT_EQ(text("mCD"), tr("@TimeOutGetAward"));
}

TEST_F(AccumulateLoginTest, ALongListIdlesForFreeAndIsAskedForOnEveryEntry) {
  std::string items = "stopTime: 500";
  for (int id = 0; id < 10000; ++id) items += " items {}";
  reply(30602, items);
  // Two frames let the views settle before allocations are counted; the 500 seconds keep the
  // count-down running meanwhile.
  frames(2);
  EXPECT_LE(rowViews(), 12);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);

  show("MainPage");
  EXPECT_FALSE(host().timers.hasKey("AccumulateLoginTime"));
  openActivity(130);
  EXPECT_THAT(sent(), ElementsAre("30601 version: 1"));
  EXPECT_EQ(rowViews("mContentView"), 0);
}

TEST_F(AccumulateLoginTest, ALongListIsRefilledIntoOneSpareSetThatItLetsGoOfAsItCloses) {
  OPNewAccLoginInfoRet info;
  info.set_stoptime(500);
  for (int id = 1; id <= 10000; ++id) {
    auto& item = *info.add_items();
    item.set_rewardid(id);
    item.set_rewardtext(fmt::format("day {}", id));
  }
  const std::string bytes = protocol::serialize(info);
  info.Clear();
  // The baseline is taken once the message and its bytes exist, so the difference is the cost of
  // the page's rows.
  const double before = heapInUse();
  replyBytes(30602, bytes);
  frames();
  const double rows = heapInUse() - before;
  replyBytes(30602, bytes);
  // Read into the spare set that the reply before left: no row is made anew.
  EXPECT_LT(allocationsDuring([&] { replyBytes(30602, bytes); }), 1000);
  // A lone 0xff is a field tag cut short and cannot be parsed; the rows on show must survive the
  // failed read.
  replyBytes(30602, "\xff");
  EXPECT_EQ(row(1).text("mDays"), "day 1");

  // Closed, it keeps the rows that its module keeps for the next entry, and no spare.
  show("MainPage");
  frames();
  // One and a half sets leave room for the one that is kept, but not for a second.
  EXPECT_LT(heapInUse() - before, rows * 1.5);
  openActivity(130);
  // No list reply follows this entry, so the text of row 1 can only come from the rows that were
  // kept.
  reply(30604, "Item { rewardId: 2 canGet: 1 }");
  back();
  EXPECT_EQ(row(1).text("mDays"), "day 1");
}

struct GiantAwardTest : PageTest {
  GiantAwardTest() : PageTest(activities::install) {
    setTable("NewServerGiantAwardHelp.txt", "id\thelp\n2\theading\n3\tb\n2\ta*a\n2\tagain\n5\tafter the gap\n");
    openActivity(131);
    EXPECT_THAT(sent(), ElementsAre("60101 termId: 1"));
  }
};

TEST_F(GiantAwardTest, RowsShowTheirStatusAndCount) {
  // The count is limit less goted: 5 - 2 gives 3/5, and 1 + 2147483648 gives 2147483649, which no
  // 32-bit int holds. A limit of -1 shows no count and -2 shows the text for no limit. With status
  // 2, id 1 offers the top-up while id 2 just waits.
  const struct {
    const char *award, *caption;
    bool enabled;
    std::string count;  // Empty for none shown.
  } cases[] = {{"id: 1 status: 2 limit: -1", "@Recharge", true, ""},
               {"id: 2 status: 2 limit: -2", "@LvUpReceive", false, tr("@NoLimit")},
               {"id: 1 status: 1 limit: 5 goted: 2", "@LvUpReceive", true, "3/5"},
               {"id: 1 status: 0 limit: 1 goted: -2147483648", "@AlreadyGetReward", false, "2147483649/1"}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.award);
    reply(60102, fmt::format("item {{ {} }}", expected.award));
    EXPECT_EQ(row(1).text("mBtnTex"), tr(expected.caption));
    EXPECT_EQ(row(1).enabled("mAdvBtn"), expected.enabled);
    EXPECT_EQ(row(1).visible("mRemainingNumNode") ? row(1).text("mRemainingNum") : "", expected.count);
  }
  frames(2);
  EXPECT_TRUE(visible("mCD"));
  EXPECT_EQ(text("mCD"), tr("@TimeOutGetAward"));
}

TEST_F(GiantAwardTest, OnlyTheClosingTopUpAsksAgain) {
  reply(60102, "item { id: 1 status: 2 } item { id: 4 status: 1 }");
  row(2).tap("onAdvBtn");
  EXPECT_THAT(sent(), ElementsAre("60103 id: 4"));
  reply(60104, "userReward { goldCoins: 1 } item { id: 4 status: 0 }");
  EXPECT_EQ(player().goldcoins, 1);
  back();
  EXPECT_FALSE(row(2).enabled("mAdvBtn"));
  row(1).tap("onAdvBtn");
  EXPECT_TRUE(isOpen("RechargePage"));
  // Nothing is asked while the top-up page is open; the request goes out when it closes.
  EXPECT_THAT(sent(), IsEmpty());
  back();
  EXPECT_THAT(sent(), ElementsAre("60101 termId: 1"));
}

// The texts come by rising id, 2 then 3, but carry their place in the table counted from 0: "a*a"
// is 2 and "b" is 1. A star is shown as a space. Id 4 is absent, so the list ends before id 5.
TEST_F(GiantAwardTest, TheRulesGoByIdAndAreNumberedByRow) {
  tap("onHelp");
  EXPECT_EQ(rowAt(0).text("mRefineHelpTex"), tr("@ActivityTitle"));
  EXPECT_EQ(rowAt(1).text("mRefineHelpTex"), "2. a a");
  EXPECT_EQ(rowAt(2).text("mRefineHelpTex"), "1. b");
  EXPECT_THROW(rowAt(3), DriverError);
}

}  // namespace
}  // namespace qel
