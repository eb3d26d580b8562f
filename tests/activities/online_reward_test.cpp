/*
 * Drives the page that gives a gift after a wait. Opening it sends 30301, 30302 brings the gift
 * and its remaining seconds, 30303 claims it, and 30304 brings the reward along with the next
 * gift. The wait lives in the host's timers under a fixed key and not in the page, so it goes on
 * while the page is closed and can be checked from outside. The button follows that timer.
 */
#include <fmt/core.h>

#include "qel/activities/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

/// The sample has the gifts 1 to 3.
struct OnlineRewardTest : PageTest {
  OnlineRewardTest() : PageTest(activities::install) {
    open("OnlineRewardPage");
    EXPECT_THAT(sent(), ElementsAre("30301 version: 1"));
  }
};

TEST_F(OnlineRewardTest, TheButtonWaitsForTheCountDownWhichRunsOnWhileThePageIsClosed) {
  frames();
  EXPECT_EQ(text("mTimer"), "00:00:00");
  EXPECT_FALSE(enabled("mRewardBtnMenu"));
  reply(30302, "OnlineRewardId: 2 remainTime: 30");
  // Still frames deliver the reply without using up any of the 30 seconds.
  stillFrames();
  EXPECT_EQ(text("mTimer"), "00:00:30");
  EXPECT_FALSE(enabled("mRewardBtnMenu"));
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  // With its timer gone the label falls to zero instead of keeping the last time; the same reply
  // then starts the wait anew.
  host().timers.removeTimeCalcultor("AdventureNextRewardTimeID13");
  frames();
  EXPECT_EQ(text("mTimer"), "00:00:00");
  reply(30302, "OnlineRewardId: 2 remainTime: 30");

  tap("onClose");
  // One second more than the wait, all of it spent with the page closed.
  wait(31);
  open("OnlineRewardPage");
  frames();
  tap("onRewardBtn");
  // The claim is the only line: this quick reopening did not ask for the gift again.
  EXPECT_THAT(sent(), ElementsAre("30303 OnlineRewardId: 2"));
  tap("onRewardQuality2");
  back();
  // An event ending in 12 opens the same item as slot 2.
  press("onRewardQuality12");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10004", "showResInfo 61000 10004"));
}

TEST_F(OnlineRewardTest, EveryClaimClosesThePageAndTheLastEndsTheActivity) {
  reply(30304, "userReward { goldCoins: 1 } onlineRewardInfo { OnlineRewardId: 3 remainTime: 900 }");
  EXPECT_EQ(player().goldcoins, 1);
  EXPECT_THAT(calls(), ElementsAre("deductTipCountByAdventureID 13"));
  EXPECT_EQ(host().timers.getTimeLeft("AdventureNextRewardTimeID13"), 900);
  EXPECT_THAT(pages(), ElementsAre("MainPage", "GoodsShowListPage"));

  open("OnlineRewardPage");
  // Unlike a plain reopening, one that follows a claim asks at once.
  EXPECT_THAT(sent(), ElementsAre("30301 version: 1"));
  // A next gift that is not in the table means that none is left, so the whole activity is removed
  // and no tip is deducted.
  reply(30304, "onlineRewardInfo { OnlineRewardId: 999999 }");
  EXPECT_THAT(calls(), ElementsAre("removeAdventureItemInfoByAdventureId 13"));
  EXPECT_FALSE(isOpen("OnlineRewardPage"));
}

// A gift claimed while the page is away, by each way, with one visit of the page or two: the reward is the player's by
// the next frame, without a popup, the next gift's count-down runs, and the page back asks for it again.
TEST_F(OnlineRewardTest, AClaimAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("OnlineRewardPage"); },
      [&] { open("OnlineRewardPage"); });
  int gold = 0;
  for (const auto& [way, away] : answeredAway(*this, ways)) {
    for (const bool twoVisits : {false, true}) {
      const auto name = fmt::format("{}, {}", way, twoVisits ? "two visits" : "one");
      show("MainPage");
      wait(61);  // Past the throttle, as the gift's wait.
      open("OnlineRewardPage");
      if (twoVisits) open("OnlineRewardPage");
      // With nothing left to wait for, the frame after this reply enables the button for the tap.
      reply(30302, "OnlineRewardId: 2 remainTime: 0");
      frames();
      sent();
      calls();
      tap("onRewardBtn");
      EXPECT_THAT(sent(), ElementsAre("30303 OnlineRewardId: 2")) << name;
      away([&] {
        reply(30304,
              fmt::format("userReward {{ goldCoins: {} }} onlineRewardInfo {{ OnlineRewardId: 3 remainTime: 900 }}",
                          ++gold));
      });
      EXPECT_EQ(player().goldcoins, gold) << name;
      EXPECT_THAT(calls(), ElementsAre("deductTipCountByAdventureID 13")) << name;
      EXPECT_EQ(host().timers.getTimeLeft("AdventureNextRewardTimeID13"), 900) << name;
      EXPECT_EQ(pages().back(), "OnlineRewardPage") << name;
      EXPECT_THAT(sent(), ElementsAre("30301 version: 1")) << name;
      // The next gift has 900 seconds to go, so the button is off again on the page that comes
      // back.
      EXPECT_FALSE(enabled("mRewardBtnMenu")) << name;
    }
  }
}

TEST_F(OnlineRewardTest, AGiftBeyondTheTableIsRefused) {
  // 4 is the first id past the sample's three gifts. In a 30302 such an id does not end the
  // activity, as it does in a claim's answer: the two presses give one notice, and nothing is
  // claimed or removed.
  for (const auto* info : {"OnlineRewardId: 4", "OnlineRewardId: 999999"}) {
    reply(30302, info);
    press("onRewardBtn");
    press("onRewardQuality1");
    EXPECT_THAT(notices(), ElementsAre("@LevelUpRewardError"));
  }
  frames();
  EXPECT_FALSE(enabled("mRewardBtnMenu"));
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(calls(), IsEmpty());
}

}  // namespace
}  // namespace qel
