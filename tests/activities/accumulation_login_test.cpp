#include <fmt/core.h>

#include "qel/activities/install.h"
#include "qel/standin/driver/stand_in_host.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

constexpr auto kInfoRequest = "247 version: 1";

/// Steps 1, 2 and 3 open on days 1, 3 and 7. Sorted, they are the rows 3, 2 and 1.
struct AccumulationLoginTest : PageTest {
  AccumulationLoginTest() : PageTest(activities::install) {
    // The odd cells are deliberate. "03" and "7.0" count as days 3 and 7 but are shown as written,
    // while the second row of step 3 and the row with "soon" yield no step. Of the three rewards
    // of step 2, only the last is drawn.
    setTable("AccumulationLoginConfig.txt",
             "index\tdays\trewardContent\n"
             "1\t1\t11001_1001_50\n"
             "2\t03\t61000_9999_1,broken,61000_10001_2\n"
             "3\t7.0\t11001_1002_900\n"
             "3\t9\t11001_1002_1\n"
             "4\tsoon\t11001_1002_1\n");
  }

  // The JSON stands in single quotes, so its own double quotes need no escape; it must hold no
  // single quote itself.
  void status(std::string_view json) { reply(248, "loginStatus: '" + std::string(json) + "'"); }

  void openWith(std::string_view json) {
    open("AccumulationLogin");
    EXPECT_THAT(sent(), ElementsAre(kInfoRequest));
    status(json);
  }

  // Gives no status, so the page that comes back can show only what was kept from before.
  void reopen() {
    tap("onClose");
    open("AccumulationLogin");
  }
};

// A studio makes a new layer on the same services at a logout, a login or a change of account. The new layer's page
// knows nothing of the claims, so it asks, whatever count-down the old layer's request left running in the host's
// timers: else it showed a claimed day as claimable for a minute.
TEST(AccumulationLoginLayers, ANewLayerOnTheSameServicesAsksAgain) {
  standin::StandInHost standIn(projectSample());
  for (const int layers : {1, 2}) {
    FeatureLayer layer(standIn.host());
    standIn.attach(layer);
    activities::install(layer);
    // Drops whatever was sent while the layer was set up, so that the check below sees the page's
    // request alone.
    standIn.stage.connection.sent.take();
    standIn.stage.stack.push("AccumulationLogin");
    standIn.settle();
    EXPECT_THAT(standIn.stage.connection.sent.take(), ElementsAre(kInfoRequest)) << layers << " layers";
    // Has to come before the end of the loop's body, where the layer is destroyed.
    standIn.clear();
  }
}

TEST_F(AccumulationLoginTest, FromTheActivityListToTheLastClaim) {
  setTable("AdventureConfig.txt",
           "index\tname\tadventureType\ticonPic\tptxi\tcheckVersion\torderNo\tmusic\tmainType\tlimitLevel\t"
           "isShowInNav\tnavPic\tnoSeverItemShow\n"
           "4\tlogin\t104\ticon.png\tAccumulationLogin\t0\t0\tnone\t3\t1\t0\tnav.png\t0\n");
  // The activity list is requested before the menu appears; the reply 106 below then puts activity
  // 4, whose page is AccumulationLogin, into the list.
  layer().GamePrecedure_preEnterMainMenu();
  EXPECT_THAT(sent(), ElementsAre("3011 status: -1"));
  open("AdventurePopupPage");
  EXPECT_THAT(sent(), ElementsAre("105 version: 1"));
  reply(106, "adventureItem { id: 4 adventureId: 4 itemCount: 1 }");
  row(1).tap("onListBtn");
  EXPECT_THAT(sent(), ElementsAre(kInfoRequest));
  status(R"({"c":7, "1":1, "2":1})");

  // Row 1 is the top of the sorted list and not step 1: it holds step 3, the only one still
  // unclaimed, hence the id 3 in the request.
  row(1).tap("onRewardBtn");
  EXPECT_THAT(sent(), ElementsAre("249 version: 1 id: 3"));
  reply(250, R"(userReward { silverCoins: "1000900" reward { itemType: 11001 itemId: 1002 count: 900 } })");
  EXPECT_EQ(player().silvercoins, 1000900);
  EXPECT_THAT(calls(), Contains("deductTipCountByAdventureID 4"));
  EXPECT_EQ(text("mTitle"), tr("@AccumulationLoginRewardTitle"));
  EXPECT_EQ(row(1).text("mNumber"), "900");
  // The claim's answer carried no login status, and the page asks for a new one.
  EXPECT_THAT(sent(), ElementsAre(kInfoRequest));

  // With all three steps claimed, the activity ends: its page leaves from beneath the reward
  // popup, which stays, and the host forgets activity 4.
  status(R"({"c":7, "1":1, "2":1, "3":1})");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "AdventurePopupPage", "GoodsShowListPage"));
  EXPECT_FALSE(host().serverData.hasAdventureId(4));
}

// A day claimed while the page is away, by each way, with one visit of the page or two: the reward is the player's by
// the next frame, without a popup, and the page back, which asks nothing within ten minutes, draws the day claimed as
// the answer's login status says.
TEST_F(AccumulationLoginTest, AClaimAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("AccumulationLogin"); },
      [&] { open("AccumulationLogin"); });
  for (const auto& [way, away] : answeredAway(*this, ways)) {
    for (const bool twoVisits : {false, true}) {
      const auto name = fmt::format("{}, {}", way, twoVisits ? "two visits" : "one");
      show("MainPage");
      open("AccumulationLogin");
      if (twoVisits) open("AccumulationLogin");
      // Sent whether or not the page asked. It makes step 3 claimable again after the pass before,
      // which left it claimed.
      status(R"({"c":7})");
      sent();
      calls();
      // The player is shared by all passes, so without this the 900 of an earlier pass would
      // satisfy the check below.
      player().silvercoins = 0;
      row(1).tap("onRewardBtn");
      EXPECT_THAT(sent(), ElementsAre("249 version: 1 id: 3")) << name;
      away([&] { reply(250, R"(userReward { silverCoins: "900" } loginStatus: '{"c":7, "3":1}')"); });
      EXPECT_THAT(sent(), IsEmpty()) << name;
      EXPECT_EQ(player().silvercoins, 900) << name;
      EXPECT_THAT(calls(), ElementsAre("deductTipCountByAdventureID 4")) << name;
      EXPECT_EQ(pages().back(), "AccumulationLogin") << name;
      EXPECT_EQ(row(1).text("mRewardBtnName"), tr("@AlreadyGetReward")) << name;
      EXPECT_FALSE(row(1).enabled("mRewardBtn")) << name;
    }
  }
}

TEST_F(AccumulationLoginTest, RowsShowTheirStatus) {
  // Three days are counted. Step 1 holds the number 1 and is claimed. Step 2 holds a string, which
  // is no claim, and its day 3 is reached, so it can be claimed. Step 3 is marked as claimed, but
  // day 7 is not reached, and that outweighs the mark: it shows the plain caption on a disabled
  // button.
  openWith(R"({"c":3, "1":1, "2":"1", "3":1})");
  EXPECT_THAT(rowKeys(), ElementsAre(3, 2, 1));
  const struct {
    int row;
    const char* days;
    const char* caption;
    bool claimable;
  } rows[] = {{3, "1", "@AlreadyGetReward", false}, {2, "03", "@GetReward", true}, {1, "7.0", "@GetReward", false}};
  for (const auto& expected : rows) {
    SCOPED_TRACE(expected.row);
    auto step = row(expected.row);
    EXPECT_EQ(step.text("mDaysNum"), tr("@AccumulateLoginDayItem", {expected.days}));
    EXPECT_EQ(step.text("mRewardBtnName"), tr(expected.caption));
    EXPECT_EQ(step.enabled("mRewardBtn"), expected.claimable);
  }
}

TEST_F(AccumulationLoginTest, OnlyTheNumberOneMarksAClaim) {
  // All days are reached, so only the marks decide. `true` and "1" leave steps 1 and 2 claimable,
  // in rows 3 and 2, whereas 1.0 equals the number one and claims step 3. The key 9 has no step
  // and does no harm.
  openWith(R"({"c":7, "1":true, "2":"1", "3":1.0, "9":1})");
  EXPECT_TRUE(row(3).enabled("mRewardBtn"));
  EXPECT_TRUE(row(2).enabled("mRewardBtn"));
  EXPECT_EQ(row(1).text("mRewardBtnName"), tr("@AlreadyGetReward"));
}

TEST_F(AccumulationLoginTest, ATapOpensTheItemDrawnInTheSlot) {
  openWith(R"({"c":3})");
  EXPECT_FALSE(row(2).visible("mRewardNode2"));
  // The first slot shows the third entry of the reward text, so the tap must follow what was drawn
  // and not the position in the text.
  row(2).tap("onRewardQuality1");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10001"));
}

TEST_F(AccumulationLoginTest, AsksAgainOnlyPastBothTheTenMinutesAndTheThrottle) {
  // The clock starts at 10:20, which is the entry that the minutes below count from. Ending the
  // count-down next leaves the ten minutes as the only thing that holds the request back.
  openWith(R"({"c":3})");
  set("timer.AccumulationLoginTimer", 0);
  reopen();
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_TRUE(row(2).enabled("mRewardBtn"));

  set("minute", 30);
  // Exactly ten minutes after the first entry is enough.
  reopen();
  EXPECT_THAT(sent(), ElementsAre(kInfoRequest));
  set("minute", 40);
  // Ten minutes have passed again, but the request at 10:30 started a new count-down. Setting the
  // time of day does not move count-downs, so the throttle still holds.
  reopen();
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(AccumulationLoginTest, AnEntryThatTheThrottleStopsStillCountsForTheTenMinutes) {
  open("AccumulationLogin");
  EXPECT_THAT(sent(), ElementsAre(kInfoRequest));
  // Unanswered: before any status the steps stand in table order, none of them claimable.
  set("minute", 35);
  // Fifteen minutes after the first entry only the throttle stops the request, yet the ten minutes
  // start anew from here.
  reopen();
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_EQ(row(1).text("mDaysNum"), tr("@AccumulateLoginDayItem", {"1"}));
  for (const int step : {1, 2, 3}) {
    EXPECT_EQ(row(step).text("mRewardBtnName"), tr("@GetReward"));
    EXPECT_FALSE(row(step).enabled("mRewardBtn"));
  }

  set("timer.AccumulationLoginTimer", 0);
  set("minute", 44);
  // The throttle is gone, but 10:44 is nine minutes after the entry at 10:35. One minute later the
  // page asks.
  reopen();
  EXPECT_THAT(sent(), IsEmpty());
  set("minute", 45);
  reopen();
  EXPECT_THAT(sent(), ElementsAre(kInfoRequest));
}

TEST_F(AccumulationLoginTest, WithNothingToClaimTheLadderStaysOpen) {
  // The mark on step 1 does not count, as no day is reached. Having nothing to claim is thus not
  // the same as having claimed everything, which closes the page.
  openWith(R"({"c":0, "1":1})");
  EXPECT_TRUE(isOpen("AccumulationLogin"));
  for (const int step : {1, 2, 3}) {
    EXPECT_EQ(row(step).text("mRewardBtnName"), tr("@GetReward"));
    EXPECT_FALSE(row(step).enabled("mRewardBtn"));
  }
}

TEST_F(AccumulationLoginTest, AnEmptyLadderEndsTheActivityAtItsFirstStatus) {
  setTable("AccumulationLoginConfig.txt", "index\tdays\trewardContent\n");
  set("activity.4", 1);
  // The activity was given to the host just above; otherwise its absence at the end would prove
  // nothing.
  openWith(R"({"c":5})");
  EXPECT_FALSE(isOpen("AccumulationLogin"));
  EXPECT_FALSE(host().serverData.hasAdventureId(4));
}

TEST_F(AccumulationLoginTest, LogsItsStepsAndHearsNoReplyOnceGone) {
  set("activity.4", 1);
  set("activity.4.tips", 2);
  openWith(R"({"c":3})");
  press("qelGameMessage");
  tap("onClose");
  EXPECT_THAT(log(), testing::IsSupersetOf({"OnCreat_AccumulationLogin", "AccumulationLogin.onGameMessage",
                                            "AccumulationLogin.onExit", "AccumulationLogin.onUnLoad"}));
  // No claim was sent in this test, so this reply answers nothing, and the status after it would
  // end the activity if the closed page still heard it.
  reply(250, R"(userReward { goldCoins: 1 })");
  status(R"({"c":3, "1":1, "2":1, "3":1})");
  EXPECT_NE(player().goldcoins, 1);
  EXPECT_TRUE(host().serverData.hasAdventureId(4));
  EXPECT_THAT(messages(), Not(Contains(HasSubstr("Goods"))));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(AccumulationLoginTest, ABadReplyChangesNothing) {
  openWith(R"({"c":3, "1":1})");
  // An empty text, an array, a count that is a string, and an object cut short.
  for (const auto* json : {"", "[1]", R"({"c":"7"})", R"({"c":7)"}) status(json);
  const auto lines = log();
  EXPECT_THAT(lines, testing::IsSupersetOf({"AccumulationLogin: the login status is empty",
                                            R"(AccumulationLogin: the login status is unreadable: {"c":"7"})"}));
  // No line may end after its colon: an empty status has its own wording instead of an empty
  // quotation.
  EXPECT_THAT(lines, Not(Contains(testing::EndsWith(": "))));
  // 1 << 20 is 1048576 nested arrays, which must neither exhaust the stack of a recursive reader
  // nor fill the log.
  status(std::string(1 << 20, '['));
  EXPECT_THAT(log(), ElementsAre(testing::EndsWith("[[[... (1048576 bytes)"))) << "a server writes no more than a line";
  replyBytes(248, "\xff");
  replyBytes(250, "\x12\x05");
  EXPECT_THAT(log(), Contains("The reply 250 does not decode as OPAccumulationLoginGetRewardRet: userReward claims 5 "
                              "bytes, more than the 0 left, at byte 1 of 2"));
  EXPECT_THAT(sent(), IsEmpty());
  // The first status still stands after all the bad ones: step 1 claimed, step 2 claimable.
  EXPECT_EQ(row(3).text("mRewardBtnName"), tr("@AlreadyGetReward"));
  EXPECT_TRUE(row(2).enabled("mRewardBtn"));
}

TEST_F(AccumulationLoginTest, ALongLadderOpensAtItsNextStepAndIdlesForFree) {
  std::string table = "index\tdays\trewardContent\n";
  for (int step = 1; step <= 10000; ++step) table += fmt::format("{0}\t{0}\t11001_1001_5\n", step);
  setTable("AccumulationLoginConfig.txt", table);
  openWith(R"({"c":9, "1":1, "2":1, "3":1, "4":1, "5":1, "6":1, "7":1, "8":1})");
  // Step s stands in row 10001 - s, so step 9 is row 9992, or 9991 counted from 0.
  EXPECT_EQ(listStart(), 10000 - 9);  // The rows count from the bottom, and the list from 0.
  // The number of row views depends on what fits the list, not on the 10000 steps.
  EXPECT_LE(rowViews(), 12);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  // Steps 1 to 8 are claimed and those from 10 on are not reached, so step 9 has the only button
  // that can be tapped.
  tap("onRewardBtn");
  EXPECT_THAT(sent(), ElementsAre("249 version: 1 id: 9"));
}

}  // namespace
}  // namespace qel
