/*
 * Tests the two reward ladders that follow the player's level: the level-up rewards with messages
 * 153 to 156 and the growth fund with 30001 to 30006. Each fixture writes its ladder into a config
 * table, so that steps, levels and rewards are known, and most then open the page and read away
 * the opening request. The tests play the server with reply and check rows, gold and requests. The
 * long ladders serve the loops that claim a new step in each case, and the recycling of row views.
 */
#include <fmt/core.h>

#include "qel/activities/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

/// The player is at level 30. Steps 1, 2 and 3 are the rows 3, 2 and 1.
struct LevelUpRewardTest : PageTest {
  // The table has to be replaced before the page opens. Its levels 10, 30 and 31 lie below, at and
  // just above the player's level.
  LevelUpRewardTest() : PageTest(activities::install) {
    setTable("LevelUpRewardConfig.txt",
             "index\tlevel\trewardContent\n1\t10\t11001_1001_5\n2\t30\t11001_1001_6\n3\t31\t11001_1001_7\n");
    open("LevelUpRewardPage");
    EXPECT_THAT(sent(), ElementsAre("153 version: 1"));
  }
};

TEST_F(LevelUpRewardTest, RowsFollowTheLevelAndEveryIdEverListed) {
  reply(154, "recvRewardItemIds: [1, 3, 99]");
  // The second, empty reply must not clear the ids from the first. Id 99 belongs to no step and
  // has no effect.
  reply(154);
  const struct {
    // Step 3 is listed as claimed, but its level 31 is not reached, and the level wins: the row is
    // drawn as out of reach.
    int row;
    const char *level, *caption, *mark;
  } rows[] = {{3, "10", "@AlreadyGetReward", "mReachNode"},
              {2, "30", "@GetReward", "mReceiveNode"},
              {1, "31", "@GetReward", "mCantGetNode"}};
  for (const auto& expected : rows) {
    SCOPED_TRACE(expected.row);
    auto step = row(expected.row);
    EXPECT_EQ(step.text("mLevelUpConditionTex1"), tr("@LevelUpItemTitle", {expected.level}));
    EXPECT_EQ(step.text("mGetRewardLable"), tr(expected.caption));
    EXPECT_EQ(step.enabled("getReward"), expected.row == 2);
    for (const std::string_view mark : {"mReachNode", "mReceiveNode", "mCantGetNode"}) {
      EXPECT_EQ(step.visible(mark), mark == expected.mark) << mark;
    }
    // Every row is pressed, whatever its button's state: the reached and unclaimed one sends a
    // request, the other two each give a notice.
    step.press("getRewardBtn");
  }
  EXPECT_THAT(sent(), ElementsAre("155 version: 1 rewardItemId: 2"));
  EXPECT_THAT(notices(), ElementsAre("@LevelUpRewardError", "@LevelUpRewardError"));
}

TEST_F(LevelUpRewardTest, AsksAgainOnlyAtAnotherLevel) {
  tap("onClose");
  open("LevelUpRewardPage");
  EXPECT_THAT(sent(), IsEmpty());
  // The rows are drawn without any reply, since the ladder comes from the table.
  EXPECT_THAT(rowKeys(), ElementsAre(3, 2, 1));
  tap("onClose");
  set("level", 31);
  open("LevelUpRewardPage");
  EXPECT_THAT(sent(), ElementsAre("153 version: 1"));
}

TEST_F(LevelUpRewardTest, OnlyAClaimReplyThatListsEveryStepEndsTheActivity) {
  // Knowing all three steps as claimed does not end the activity when the list comes with 154. The
  // next claim reply lists two ids and does not end it either, although the page has already heard
  // of all three, so the list in the claim reply itself is what counts.
  reply(154, "recvRewardItemIds: [1, 2, 3]");
  reply(156, "userReward { goldCoins: 7 } recvRewardItemIds: [1, 2]");
  EXPECT_EQ(player().goldcoins, 7);
  EXPECT_THAT(calls(), ElementsAre("deductTipCountByAdventureID 5"));
  EXPECT_TRUE(isOpen("LevelUpRewardPage"));
  reply(156, "recvRewardItemIds: [1, 2, 3]");
  // Ending the activity removes its entry as well as its tip and takes the page off the stack,
  // leaving the popup over the main page.
  EXPECT_THAT(calls(), ElementsAre("removeAdventureItemInfoByAdventureId 5", "deductTipCountByAdventureID 5"));
  EXPECT_THAT(pages(), ElementsAre("MainPage", "GoodsShowListPage"));
  EXPECT_THAT(sent(), IsEmpty());
}

/// Twenty steps, reached at levels 1 to 20: step n is the row 21 - n.
struct LongLevelUpRewardTest : PageTest {
  LongLevelUpRewardTest() : PageTest(activities::install) {
    std::string table = "index\tlevel\trewardContent\n";
    for (int step = 1; step <= 20; ++step) table += fmt::format("{0}\t{0}\t11001_1001_5\n", step);
    setTable("LevelUpRewardConfig.txt", table);
  }
};

// A step claimed while the page is away, by each way, with one visit of the page or two: the reward is the player's by
// the next frame, without a popup, and the page back, which asks nothing at the same level, draws the step claimed;
// the reward counts once. Each case claims a step of its own.
TEST_F(LongLevelUpRewardTest, AClaimAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("LevelUpRewardPage"); },
      [&] { open("LevelUpRewardPage"); });
  int step = 0;
  for (const auto& [way, away] : answeredAway(*this, ways)) {
    for (const bool twoVisits : {false, true}) {
      const auto name = fmt::format("{}, {}", way, twoVisits ? "two visits" : "one");
      show("MainPage");
      open("LevelUpRewardPage");
      // One answer in the first case is enough: later visits at the same level send nothing, and
      // claimed ids are kept between them.
      if (!step) reply(154);
      if (twoVisits) open("LevelUpRewardPage");
      sent();
      player().goldcoins = 0;
      calls();
      // The increment comes first, so the first case claims step 1 in row 20 and the next one step
      // 2 in row 19.
      row(21 - ++step).tap("getRewardBtn");
      EXPECT_THAT(sent(), ElementsAre(fmt::format("155 version: 1 rewardItemId: {}", step))) << name;
      // The gold equals the step's number, so a reward counted twice would show: step 3 would give
      // 6 instead of 3.
      away([&] { reply(156, fmt::format("userReward {{ goldCoins: {} }} recvRewardItemIds: {}", step, step)); });
      EXPECT_THAT(sent(), IsEmpty()) << name;
      EXPECT_EQ(player().goldcoins, step) << name;
      EXPECT_THAT(calls(), ElementsAre("deductTipCountByAdventureID 5")) << name;
      EXPECT_EQ(pages().back(), "LevelUpRewardPage") << name;
      EXPECT_EQ(row(21 - step).text("mGetRewardLable"), tr("@AlreadyGetReward")) << name;
      EXPECT_FALSE(row(21 - step).enabled("getReward")) << name;
    }
  }
}

/// Indexes 1, 2 and 5: three steps.
struct LevelUpGapsTest : PageTest {
  LevelUpGapsTest() : PageTest(activities::install) {
    setTable("LevelUpRewardConfig.txt",
             "index\tlevel\trewardContent\n1\t10\t11001_1001_5\n2\t20\t11001_1001_6\n5\t30\t11001_1001_7\n");
    open("LevelUpRewardPage");
    sent();
  }
};

TEST_F(LevelUpGapsTest, TheLadderEndsWhenAsManyIdsAsItHasStepsAreClaimed) {
  // Two of three steps are claimed. The gap in the indexes matters in the next reply: three ids
  // complete the ladder although its highest index is 5.
  reply(156, "recvRewardItemIds: [1, 2]");
  EXPECT_THAT(calls(), Not(Contains("removeAdventureItemInfoByAdventureId 5")));
  reply(156, "recvRewardItemIds: [1, 2, 5]");
  EXPECT_THAT(calls(), Contains("removeAdventureItemInfoByAdventureId 5"));
  EXPECT_FALSE(isOpen("LevelUpRewardPage"));
}

struct GrowthFundTest : PageTest {
  GrowthFundTest() : PageTest(activities::install) {
    // Index and level run in opposite directions, so the rows are seen to be ordered by index. The
    // table also covers a step without a reward, one with a disciple, and one with two rewards and
    // a count with a leading zero.
    setTable("GrowthRewardConfig.txt",
             "index\tlevel\trewardContent\ttitle\trewardMsg\n"
             "1\t31\tnone\tthird\t\n"
             "2\t30\t31000_101_1\tsecond\t\n"
             "3\t10\t11001_1001_0500,61000_10001_1\tfirst\tat ten\n");
    open("GrowthRewardPage");
    EXPECT_THAT(sent(), ElementsAre("30001 version: 1"));
  }
};

TEST_F(GrowthFundTest, APurchaseIsTestedForVipThenGoldThenThePlan) {
  reply(30002, "isAlreadyBuy: 0");
  EXPECT_EQ(text("mGoldNum"), "68000");
  // At vip 4 the gold is short as well, yet the vip prompt comes alone, which fixes the order of
  // the tests. At vip 5 the missing single coin is reported.
  for (const auto& [vip, prompt] : {std::pair{4, "Pop_Box VipNotEnough"}, {5, "Pop_Box NotEnoughGold"}}) {
    player().viplevel = vip;
    player().goldcoins = 67999;
    tap("onBuyBtn");
    EXPECT_THAT(calls(), ElementsAre(prompt));
    back();
  }
  player().goldcoins = 68000;
  tap("onBuyBtn");
  EXPECT_THAT(sent(), ElementsAre("30003 version: 1"));
  EXPECT_FALSE(row(3).enabled("mReceiveBtn"));

  // The reply states the new balance, which replaces the 68000 rather than being added to it. The
  // empty reply after it must not set the gold to zero.
  reply(30004, "goldCoins: 70001");
  reply(30004);
  EXPECT_EQ(player().goldcoins, 70001);
  EXPECT_THAT(calls(), Contains("deductTipCountByAdventureID 7"));
  EXPECT_TRUE(row(3).enabled("mReceiveBtn"));
  EXPECT_FALSE(enabled("mBuyBtn"));
  // The disabled button is bypassed to show that the handler itself refuses a second purchase.
  press("onBuyBtn");
  EXPECT_THAT(notices(), ElementsAre("@GrowthRewardStatusBuyError"));
  EXPECT_THAT(sent(), IsEmpty());
}

// The fund bought while the page is away, by each way: the gold is the player's by the next frame, the fund is bought
// and the page back, which asks nothing within ten minutes, draws it so; nothing counts twice, whether the page is
// back before the next frame or not.
TEST_F(GrowthFundTest, APurchaseAnsweredWhileAwayIsKept) {
  reply(30002, "isAlreadyBuy: 0");
  player().viplevel = 5;
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("GrowthRewardPage"); },
      [&] { open("GrowthRewardPage"); });
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    // Each case first turns the fund back to not bought, since the purchase of the case before is
    // kept.
    reply(30002, "isAlreadyBuy: 0");
    player().goldcoins = 68000;
    tap("onBuyBtn");
    EXPECT_THAT(sent(), ElementsAre("30003 version: 1")) << name;
    calls();
    // The balance of 5 replaces 68000, so taking the price off a second time would be seen.
    away([&] { reply(30004, "goldCoins: 5"); });
    EXPECT_THAT(sent(), IsEmpty()) << name;
    EXPECT_EQ(player().goldcoins, 5) << name;
    EXPECT_THAT(calls(), ElementsAre("deductTipCountByAdventureID 7")) << name;
    EXPECT_FALSE(enabled("mBuyBtn")) << name;
    EXPECT_TRUE(row(3).enabled("mReceiveBtn")) << name;
  }
}

TEST_F(GrowthFundTest, ReachedRowsAreClaimedOnce) {
  reply(30002, "isAlreadyBuy: 1 recvRewardItemIds: 3");
  EXPECT_THAT(rowKeys(), ElementsAre(3, 2, 1));
  EXPECT_EQ(row(3).text("mLevelConditionsTitle"), "first");
  EXPECT_EQ(row(3).text("mLevelConditionsTex"), "at ten");
  // The count is shown as it is written in the table, zeros included, and the first of the two
  // rewards is the one displayed.
  EXPECT_EQ(row(3).text("mRewardCount"), "x0500");
  // Row 3 is already claimed and row 1 needs level 31, so both are refused with the same notice.
  row(3).press("onReceiveBtn");
  row(1).press("onReceiveBtn");
  EXPECT_THAT(notices(), ElementsAre("@GrowthRewardErr", "@GrowthRewardErr"));
  row(2).tap("onReceiveBtn");
  EXPECT_THAT(sent(), ElementsAre("30005 version: 1 rewardItemId: 2"));
  reply(30006, "userReward { goldCoins: 9 } recvRewardItemIds: 2");
  EXPECT_EQ(player().goldcoins, 9);
  back();
  // The claim reply listed 2 alone, so row 3 still being claimed shows that ids are added and not
  // replaced.
  for (const int key : {3, 2}) EXPECT_EQ(row(key).text("mReceiveTex"), tr("@AlreadyGetReward"));
}

TEST_F(GrowthFundTest, BeforeTheServerHasAnsweredThePlanCountsAsBought) {
  tap("onClose");
  // The first request is still unanswered, but a second visit does not repeat it. Until the answer
  // comes, reached steps can be claimed and the fund cannot be bought.
  open("GrowthRewardPage");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_FALSE(enabled("mBuyBtn"));
  EXPECT_FALSE(row(1).enabled("mReceiveBtn"));
  row(3).tap("onReceiveBtn");
  EXPECT_THAT(sent(), ElementsAre("30005 version: 1 rewardItemId: 3"));
}

TEST_F(GrowthFundTest, AnyPurchaseStateButZeroCountsAsBought) {
  // The rows accept 2 as bought, while the button stays enabled, so it is the handler that has to
  // refuse the purchase.
  reply(30002, "isAlreadyBuy: 2");
  EXPECT_TRUE(row(3).enabled("mReceiveBtn"));
  EXPECT_TRUE(enabled("mBuyBtn")) << "only 1 disables the button";
  player().viplevel = 5;
  player().goldcoins = 68000;
  tap("onBuyBtn");
  EXPECT_THAT(notices(), ElementsAre("@GrowthRewardStatusBuyError"));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(GrowthFundTest, ADisciplesIconKeepsItsScaleHoweverOftenItIsDrawn) {
  reply(30002);
  // Draws the row a second time. The disciple's icon is three times as large as an ordinary one,
  // and scaling from the current size would make it nine times as large.
  row(2).press("qelRefreshItemView");
  EXPECT_FLOAT_EQ(row(2).node("mItemPic").getScaleX(), 3 * row(3).node("mItemPic").getScaleX());
}

struct LongGrowthFundTest : PageTest {
  LongGrowthFundTest() : PageTest(activities::install) {}
};

TEST_F(LongGrowthFundTest, AStepWithoutAKnownRewardShowsNoneOfTheStepThatItsRowViewShowedBefore) {
  std::string table = "index\tlevel\trewardContent\ttitle\trewardMsg\n";
  for (int step = 1; step <= 30; ++step) {
    // Steps 10, 20 and 30 have no reward, and the steps around them show a disciple with a count
    // of 7.
    table += fmt::format("{0}\t{0}\t{1}\tstep\t\n", step, step % 10 == 0 ? "none" : "31000_101_7");
  }
  setTable("GrowthRewardConfig.txt", table);
  open("GrowthRewardPage");
  reply(30002);
  // Joins image, scale and count into one text, so that a leftover in any of the three makes the
  // comparison fail.
  const auto look = [this](int key) {
    auto shown = row(key);
    return fmt::format("{} {} '{}'", shown.image("mItemPic"), shown.node("mItemPic").getScaleX(),
                       shown.text("mRewardCount"));
  };
  const auto fresh = look(10);  // Among the rows that the first views were made for.
  // These rows come into view later and take over views that have shown a disciple, so they must
  // look just like the fresh one.
  for (const int key : {20, 30}) EXPECT_EQ(look(key), fresh) << key;
}

// A step claimed while the page is away, by each way, with one visit of the page or two: the reward is the player's by
// the next frame, without a popup, and the page back, which asks nothing within ten minutes, draws the step claimed;
// the reward counts once. Each case claims a step of its own.
TEST_F(LongGrowthFundTest, AClaimAnsweredWhileAwayIsKept) {
  std::string table = "index\tlevel\trewardContent\ttitle\trewardMsg\n";
  for (int step = 1; step <= 30; ++step) table += fmt::format("{0}\t{0}\t31000_101_7\tstep\t\n", step);
  setTable("GrowthRewardConfig.txt", table);
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("GrowthRewardPage"); },
      [&] { open("GrowthRewardPage"); });
  int step = 0;
  for (const auto& [way, away] : answeredAway(*this, ways)) {
    for (const bool twoVisits : {false, true}) {
      const auto name = fmt::format("{}, {}", way, twoVisits ? "two visits" : "one");
      show("MainPage");
      open("GrowthRewardPage");
      // Answering in the first case is enough, as the fund stays bought between visits.
      if (!step) reply(30002, "isAlreadyBuy: 1");
      if (twoVisits) open("GrowthRewardPage");
      sent();
      player().goldcoins = 0;
      // The row key is the step's index itself here, so no conversion is needed as in the level-up
      // ladder.
      row(++step).tap("onReceiveBtn");
      EXPECT_THAT(sent(), ElementsAre(fmt::format("30005 version: 1 rewardItemId: {}", step))) << name;
      away([&] { reply(30006, fmt::format("userReward {{ goldCoins: {} }} recvRewardItemIds: {}", step, step)); });
      EXPECT_THAT(sent(), IsEmpty()) << name;
      EXPECT_EQ(player().goldcoins, step) << name;
      EXPECT_EQ(pages().back(), "GrowthRewardPage") << name;
      EXPECT_EQ(row(step).text("mReceiveTex"), tr("@AlreadyGetReward")) << name;
      EXPECT_FALSE(row(step).enabled("mReceiveBtn")) << name;
    }
  }
}

}  // namespace
}  // namespace qel
