/*
 * Plays the server for the daily check-in page and compares what the page sends, shows and stores.
 * Opening the page sends 185, which 186 answers; a claim sends 187, and 188 brings its result.
 * Reading sent, calls or notices also empties that record, so an expectation covers what has
 * happened since the last reading. CheckinLadderTest writes its own reward table before it opens
 * the page, to vary the length of the list.
 */
#include <fmt/core.h>

#include "qel/activities/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

/// The sample's week: day d is the row 8 - d.
struct CheckinTest : PageTest {
  CheckinTest() : PageTest(activities::install) {
    open("ContinueCheckinLoginPage");
    // Reading the opening request takes it out of the record, so a test starts with nothing sent.
    EXPECT_THAT(sent(), ElementsAre("185 version: 1"));
  }

  void status(int day, int done) { reply(186, fmt::format("checkinDay: {} isCheckined: {}", day, done)); }
  standin::Target day(int number) { return row(8 - number); }
  float offset() { return container().getVarScrollView("mContent")->getContentOffset().y; }

  void reopen() {
    close("ContinueCheckinLoginPage");
    open("ContinueCheckinLoginPage");
  }
};

TEST_F(CheckinTest, OnlyTodayCanBeClaimed) {
  status(3, 0);
  // Day 3 still waits, so two days are counted; once 188 marks it done, the same text says 3.
  EXPECT_EQ(text("mLoginX"), tr("@youhaveloginxdays", {"2"}));
  for (const auto& [number, caption] : {std::pair{2, "@AlreadyCheckin"}, {4, "@ContinueLoginUnCheckin"}}) {
    EXPECT_EQ(day(number).text("mGetRewardLable"), tr(caption));
    EXPECT_FALSE(day(number).enabled("mGetReward"));
    // press reaches the handler although the button is disabled, so the refusal is tested apart
    // from the button's state.
    day(number).press("onGetRewardBtn");
    EXPECT_THAT(notices(), ElementsAre("@ContinueLoginCheckinErr"));
  }
  EXPECT_EQ(day(3).text("mDays"), tr("@AdventureContinueLoginDes", {"3"}));
  EXPECT_EQ(day(3).text("mGetRewardLable"), tr("@ContinueLoginCheckin"));
  day(3).tap("onGetRewardBtn");
  EXPECT_THAT(sent(), ElementsAre("187 version: 1 id: 3"));

  reply(188, "checkinDay: 3 isCheckined: 1 userReward { goldCoins: 5030 }");
  EXPECT_EQ(player().goldcoins, 5030);
  EXPECT_EQ(text("mTitle"), tr("@dayUpRewardRewardTitle"));
  EXPECT_THAT(calls(), ElementsAre("deductTipCountByAdventureID 6"));
  back();
  reopen();
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_EQ(text("mLoginX"), tr("@youhaveloginxdays", {"3"}));
  EXPECT_EQ(day(3).text("mGetRewardLable"), tr("@AlreadyCheckin"));
}

// Today checked in while the page is away, by each way, with one visit of the page or two: the reward is the player's
// by the next frame, without a popup, and the page back, which asks nothing within ten minutes, draws the day done.
TEST_F(CheckinTest, ACheckinAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("ContinueCheckinLoginPage"); },
      [&] { open("ContinueCheckinLoginPage"); });
  for (const auto& [way, away] : answeredAway(*this, ways)) {
    for (const bool twoVisits : {false, true}) {
      const auto name = fmt::format("{}, {}", way, twoVisits ? "two visits" : "one");
      show("MainPage");
      open("ContinueCheckinLoginPage");
      if (twoVisits) open("ContinueCheckinLoginPage");
      status(3, 0);
      // Emptying both records and the purse keeps the opening and earlier cases out of the
      // expectations below.
      sent();
      calls();
      player().goldcoins = 0;
      day(3).tap("onGetRewardBtn");
      EXPECT_THAT(sent(), ElementsAre("187 version: 1 id: 3")) << name;
      away([&] { reply(188, "checkinDay: 3 isCheckined: 1 userReward { goldCoins: 5030 }"); });
      EXPECT_THAT(sent(), IsEmpty()) << name;
      EXPECT_EQ(player().goldcoins, 5030) << name;
      EXPECT_THAT(calls(), ElementsAre("deductTipCountByAdventureID 6")) << name;
      EXPECT_EQ(pages().back(), "ContinueCheckinLoginPage") << name;
      EXPECT_EQ(text("mLoginX"), tr("@youhaveloginxdays", {"3"})) << name;
      EXPECT_EQ(day(3).text("mGetRewardLable"), tr("@AlreadyCheckin")) << name;
    }
  }
}

TEST_F(CheckinTest, AClaimLiftsTheThrottle) {
  set("minute", 30);
  // The throttle still holds here; after the claim, the visit at minute 40 asks again.
  reopen();
  EXPECT_THAT(sent(), IsEmpty());
  reply(188, "checkinDay: 1 isCheckined: 1");
  back();
  set("minute", 40);
  reopen();
  EXPECT_THAT(sent(), ElementsAre("185 version: 1"));
}

TEST_F(CheckinTest, OpensAtADayThatWaits) {
  status(0, 0);
  const float top = offset();
  const float height = row(7).container().getContentSize().height;
  // An unclaimed day d opens the list d - 1 rows down, so day 2 gives 1, but the move stops at 4
  // rows, which day 7 shows. A day already done opens at the top. INT_MIN shows that the counted
  // days do not go below 0.
  const struct {
    int day, done, rowsDown;
    const char* shown;
  } cases[] = {{1, 0, 0, "0"}, {2, 0, 1, "1"},       {7, 0, 4, "6"},
               {4, 1, 0, "4"}, {INT_MIN, 0, 0, "0"}, {INT_MAX, 0, 4, "2147483646"}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.day);
    status(expected.day, expected.done);
    EXPECT_FLOAT_EQ(offset(), top + height * static_cast<float>(expected.rowsDown));
    EXPECT_EQ(text("mLoginX"), tr("@youhaveloginxdays", {expected.shown}));
  }
}

/// The day that waits is found in a ladder of any length, but the list never opens above its top.
struct CheckinLadderTest : PageTest, testing::WithParamInterface<int> {
  CheckinLadderTest() : PageTest(activities::install) {
    std::string table = "index\tday\trewardContent\n";
    for (int day = 1; day <= GetParam(); ++day) table += fmt::format("{0}\t{0}\t11001_1002_{0}\n", day);
    setTable("AdventureContinueLoginConifg.txt", table);
    open("ContinueCheckinLoginPage");
  }

  float offset() { return container().getVarScrollView("mContent")->getContentOffset().y; }
};

TEST_P(CheckinLadderTest, OpensWithinTheListWhateverItsLength) {
  const int days = GetParam();
  reply(186, "checkinDay: 0 isCheckined: 0");
  const float top = offset();
  const float height = row(1).container().getContentSize().height;
  // rowsBelowTop is 8 - day but at least 3, so day 6 gives 3 and not 2. With 12 days, day 1 opens
  // 12 - 7 = 5 rows down, while day -10 would need 18 rows and stays at the top. 8 - INT_MIN does
  // not fit an int, so that case uses days itself.
  for (const auto& [day, rowsBelowTop] : {std::pair{-1, 9}, {1, 7}, {6, 3}, {-10, 18}, {INT_MIN, days}}) {
    SCOPED_TRACE(day);
    reply(186, fmt::format("checkinDay: {} isCheckined: 0", day));
    EXPECT_FLOAT_EQ(offset(), top + height * static_cast<float>(days - std::min(rowsBelowTop, days)));
  }
}

// With 3 days the minimum below is 3 in each case and the list stays at its top; 12 days leave it
// room to move.
INSTANTIATE_TEST_SUITE_P(Days, CheckinLadderTest, testing::Values(3, 12));

}  // namespace
}  // namespace qel
