#include <climits>
#include <functional>

#include <fmt/core.h>

#include "qel/planets/install.h"
#include "qel/planets/radar/radar_state.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

struct RadarTest : PageTest {
  RadarTest() : PageTest(planets::install) {
    setTable("MirelTreasureConfig.txt", "level\tneedGold\n1\t100\n2\t500\n2\t9\n");
  }

  void openRadar(std::string_view info) {
    openActivity(182);
    EXPECT_THAT(sent(), ElementsAre("40201 version: 1 adventureId: 27"));
    reply(40202, info);
  }

  float tickerY() { return page("MirelTreasure").container().getVarScrollView("mContent")->getContentOffset().y; }
};

TEST_F(RadarTest, AScanNeedsMoreThanItsPriceAndIsAnnouncedAfterItsAnimation) {
  openRadar("type: 2");
  EXPECT_EQ(text("mGoldNum"), "500");
  for (const int gold : {499, 500}) {
    player().goldcoins = gold;
    tap("onStartScanning");
    EXPECT_THAT(notices(), ElementsAre("@BUYNotEnoughRMB")) << gold;
    EXPECT_TRUE(isOpen("RechargePage"));
    back();
  }
  EXPECT_THAT(sent(), IsEmpty());
  player().goldcoins = 501;
  tap("onStartScanning");
  EXPECT_THAT(sent(), ElementsAre("40203 version: 1 adventureId: 27"));

  reply(40204, "oldGolden: 500 newGolden: 420 type: 4");
  EXPECT_EQ(player().goldcoins, 421);
  wait(3);
  EXPECT_FALSE(visible("mStartScanningNode"));
  wait(1.5);
  EXPECT_EQ(text("mGetGoldExplain"), tr("@MirelTreasureGet", {"500", "420"}));
  tap("onReceive");
  frames(2);
  EXPECT_TRUE(visible("mStartScanningNode"));
  EXPECT_EQ(text("mStartScanningTex"), tr("@gettingtop"));
  EXPECT_FALSE(enabled("mStartScanning") || visible("mConsumptionNode"));
}

TEST_F(RadarTest, AScanThatEndsWhileAwayIsAnnouncedOnTheNextVisit) {
  openRadar("type: 1");
  reply(40204, "oldGolden: -2147483648 newGolden: 2147483647 type: 2");
  EXPECT_EQ(player().goldcoins, INT_MAX);
  show("MainPage");
  wait(10);
  openActivity(182);
  frames();
  EXPECT_TRUE(isOpen("MirelTreasurePopupNotice"));
}

TEST_F(RadarTest, AScanOfEitherVisitOfThePageEndsForBoth) {
  openRadar("type: 1");
  int gold = player().goldcoins = 100000;
  // The same page on top scans as well, or not; the visit below ends the scan first. Both hear the scan on top, whose
  // gold counts once.
  for (const bool onTopToo : {false, true}) {
    tap("onStartScanning");
    reply(40204, "oldGolden: 5 newGolden: 7 type: 1");
    EXPECT_EQ(player().goldcoins, gold += 2);
    open("MirelTreasure");
    reply(40202, "type: 1");
    if (onTopToo) {
      tap("onStartScanning");
      reply(40204, "oldGolden: 5 newGolden: 7 type: 1");
      EXPECT_EQ(player().goldcoins, gold += 2);
    }
    wait(5);
    EXPECT_THAT(pages(), ElementsAre("AdventurePage", "MirelTreasure", "MirelTreasure", "MirelTreasurePopupNotice"))
        << onTopToo;
    tap("onReceive");
    EXPECT_TRUE(canTap("onStartScanning")) << onTopToo;
    back();
    frames(1);  // The one uncovered draws anew at its next frame.
    EXPECT_TRUE(canTap("onStartScanning")) << onTopToo;
    sent();
  }
}

TEST_F(RadarTest, AScanLeftOrReloadedMidwayChangesTheGoldOnceAndLeavesTheButtonUsable) {
  const auto reopen = [&] {
    openActivity(182);
    reply(40202, "type: 1");
  };
  const struct {
    const char* name;
    std::function<void()> midway;
    bool replyAfter;  ///< The scan's reply comes after the midway step, not before it.
    int gained;
  } cases[] = {
      // A host may load and enter a page again without leaving it: the scan's timeline goes with the old layout.
      {"reloaded",
       [&] {
         page("MirelTreasure").press("qelLoad");
         page("MirelTreasure").press("qelEnter");
         reply(40202, "type: 1");
       },
       false, 2},
      {"left by back", [&] { back(), reopen(); }, false, 2},
      {"left by the host", [&] { show("MainPage"), reopen(); }, false, 2},
      {"left by the hub", [&] { post(MsgAdventureRemoveItem{page("MirelTreasure").container().getTag()}), reopen(); },
       false, 2},
      // The visit that asked has gone; the one open when the reply comes hears it.
      {"reply after coming back", [&] { back(), reopen(); }, true, 2},
      // The gold is the player's all the same.
      {"reply while away", [&] { back(); }, true, 2},
  };
  for (const auto& each : cases) {
    show("MainPage");
    openRadar("type: 1");
    int gold = player().goldcoins = 100000;
    tap("onStartScanning");
    if (!each.replyAfter) reply(40204, "oldGolden: 5 newGolden: 7 type: 1");
    each.midway();
    if (each.replyAfter) {
      reply(40204, "oldGolden: 5 newGolden: 7 type: 1");
      frames();
    }
    EXPECT_EQ(player().goldcoins, gold += each.gained) << each.name;
    if (!isOpen("MirelTreasure")) reopen();
    wait(5);
    if (isOpen("MirelTreasurePopupNotice")) tap("onReceive");
    EXPECT_TRUE(visible("mStartScanningNode")) << each.name;
    EXPECT_TRUE(canTap("onStartScanning")) << each.name;
    EXPECT_EQ(player().goldcoins, gold) << each.name;
    sent();
    tap("onStartScanning");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("40203"))) << each.name;
  }
}

// A scan answered while the page is away, by each way: its gold is the player's by the next frame, the level follows
// it, and the page back draws them, with no timeline and no notice; nothing counts twice, whether the page is back
// before the next frame or not, and whether a second visit of the page is in front.
TEST_F(RadarTest, AScanAnsweredWhileAwayKeepsItsGold) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { show("MainPage"); }, [&] { openActivity(182); });
  for (const auto& away : answeredAway(*this, ways)) {
    for (const bool twoVisits : {false, true}) {
      const auto name = fmt::format("{}, {}", away.name, twoVisits ? "two visits" : "one");
      show("MainPage");
      openRadar("type: 1");
      if (twoVisits) {
        open("MirelTreasure");
        reply(40202, "type: 1");
      }
      player().goldcoins = 100000;
      tap("onStartScanning");
      sent();
      away.run([&] { reply(40204, "oldGolden: 100 newGolden: 7 type: 2"); });
      EXPECT_EQ(player().goldcoins, 99907) << name;
      for (const auto& info : sent()) {
        EXPECT_THAT(info, HasSubstr("40201")) << name;
        reply(40202, "type: 2");
      }
      EXPECT_EQ(text("mGoldNum"), "500") << name;
      wait(5);
      EXPECT_EQ(player().goldcoins, 99907) << name;
      // The visit below, in sight once the one on top has left, hears the scan and announces it.
      if (isOpen(planets::kNoticePopup)) {
        EXPECT_TRUE(twoVisits) << name;
        tap("onReceive");
      }
      EXPECT_TRUE(visible("mStartScanningNode")) << name;
      tap("onStartScanning");
      EXPECT_THAT(sent(), ElementsAre(HasSubstr("40203"))) << name;
      // Heard by the page back, a scan counts once.
      reply(40204, "oldGolden: 500 newGolden: 1 type: 3");
      wait(5);
      EXPECT_EQ(player().goldcoins, 99408) << name;
      EXPECT_TRUE(isOpen(planets::kNoticePopup)) << name;
      tap("onReceive");
    }
  }
}

TEST_F(RadarTest, ALevelWithoutAPriceCannotScan) {
  openRadar("type: 3");
  EXPECT_EQ(text("mGoldNum"), "");
  tap("onStartScanning");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(RadarTest, TheCountDownShowsWhileItRuns) {
  openRadar("type: 1 time: 90061");
  frames();
  EXPECT_EQ(text("mCD"), tr("@ActivityDescribe") + "1天01小时01分01秒");
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  reply(40202, "type: 1 time: 2");
  wait(3);
  EXPECT_FALSE(visible("mCD") || host().timers.hasKey("MirelCoolDownTime"));
}

TEST_F(RadarTest, TheTickerRisesARowInThirtyFramesAndBeginsAgain) {
  setTable("MirelAwardInfo.txt", "text\na\nb\nc\nd\n");
  openRadar("type: 1");
  const float start = tickerY();
  EXPECT_EQ(rowAt(0).text("mAdvRadarDetectionCTex"), "d");
  frames(15);
  EXPECT_NEAR(tickerY(), start + 18, 0.01);
  frames(20);
  EXPECT_LT(tickerY(), start + 18);
}

TEST_F(RadarTest, AnInfoWithoutTimeEndsTheCountDownAndAShortTickerStandsStill) {
  for (const auto* awards : {"text\n", "text\na\n"}) {
    SCOPED_TRACE(awards);
    setTable("MirelAwardInfo.txt", awards);
    openRadar("type: 1 time: 100");
    frames();
    EXPECT_TRUE(visible("mCD"));
    const float start = tickerY();
    reply(40202, "type: 1 time: 0");
    frames(40);
    EXPECT_FALSE(visible("mCD") || host().timers.hasKey("MirelCoolDownTime"));
    EXPECT_FLOAT_EQ(tickerY(), start);
    show("MainPage");
  }
}

}  // namespace
}  // namespace qel
