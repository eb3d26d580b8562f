#include <fmt/core.h>

#include "qel/activities/install.h"
#include "qel/standin/scene/scene_node.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

using standin::SceneNode;

constexpr auto kInfoRequest = "20401 version: 1 isOnlyUpdate: true";

/// Targets 1 to 4, of which the drawable stars hold the first and the third.
std::string sky(int total, std::string_view complete = "", std::string_view more = "") {
  // Doubled braces are literal ones for fmt. `more` adds further fields of the record in the same
  // text form.
  return fmt::format(
      "astrology {{ targetStar: [1, 2, 3, 4] currentStar: [1, 3, 5, 6, 7] totalStarValue: {} "
      "targetCompleteStar: [{}] {} }}",
      total, complete, more);
}

/// Step n takes 10 n stars. Each part of the draw animation takes a second.
struct AstrologyTest : PageTest {
  AstrologyTest() : PageTest(activities::install) {
    std::string steps = "id\tstarCount\trewards\n";
    // The 0 behind the second {0} makes the tens: step 7 takes 70 stars. The first reward of step
    // n is item 10000 + n, by which later tests tell the steps apart.
    for (int id = 1; id <= 10; ++id) steps += fmt::format("{0}\t{0}0\t61000_{1}_2,11001_1001_5\n", id, 10000 + id);
    setTable("AstrologyStarReward.txt", steps);
    // The star then flies for one second and the bar grows for the next. The delay counts only
    // when targets explode, which puts the growth off by a second.
    for (const auto* key : {"AstrologyStarMoveTime", "AstrologyAniDelayTime", "AstrologyExpMoveTime"}) {
      setSetting(key, "1");
    }
  }

  void openWith(std::string_view info) {
    open("AstrologyPage");
    EXPECT_THAT(sent(), ElementsAre(kInfoRequest));
    reply(20402, info);
  }

  // Returns what the new visit asked for; an empty result means that the throttle held.
  Lines reopen() {
    close("AstrologyPage");
    open("AstrologyPage");
    return sent();
  }

  /// The numbers of the family's nodes that can be seen.
  std::vector<int> shown(std::string_view family, int count) {
    std::vector<int> numbers;
    for (int n = 1; n <= count; ++n) {
      if (visible(fmt::format("{}{}", family, n))) numbers.push_back(n);
    }
    return numbers;
  }

  // The filled share of the bar, from 0 to 1.
  float bar() { return SceneNode::of(node("mBlueExp")).look().shown.height; }
  const auto& iconAndEffects(std::string_view icon) { return SceneNode::of(node(icon)).parent()->children(); }
  // An effect is added beside its icon under the same parent, so an icon at rest is an only child.
  bool flies(std::string_view icon) { return iconAndEffects(icon).size() > 1; }
};

TEST_F(AstrologyTest, ShowsTheRecord) {
  // 65 stars lie halfway between step 6 at 60 and step 7 at 70, hence the half bar. Six steps are
  // reached and four claimed, which leaves 2. Targets 1 and 2 are complete, so of the drawable
  // stars only the 3 in place 2 is still wanted.
  openWith(sky(65, "1, 2", "rewardLevel: 4 leftAstrologyCount: 16 leftRefreshCount: 2 curExtraStarValue: 9"));
  EXPECT_FLOAT_EQ(bar(), 0.5F);
  EXPECT_THAT(shown("mTopAniCircle", 4), ElementsAre(1, 2));
  EXPECT_THAT(shown("mButtomAniCircle", 5), ElementsAre(2));
  EXPECT_EQ(image("mAstrologyItem2"), image("mTopItem3"));
  EXPECT_THAT(
      (Lines{text("mSubNum"), text("TreasureNum"), text("TodayNum"), text("mFreeRefreshNum"), text("mRewardStartNum")}),
      ElementsAre("2", "65", "16/16", "2", "9"));
  EXPECT_THAT(calls(), ElementsAre("setRedFlagByType 3 1"));
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);

  // Past the last step nothing is left to claim: 10 reached less 10 claimed. With all four targets
  // complete, both matching stars are marked again. The counts of 17 and -1 are out of range, and
  // the page still shows 16 and 2.
  reply(20402, sky(500, "1, 2, 3, 4", "rewardLevel: 10 leftAstrologyCount: 17 leftRefreshCount: -1"));
  EXPECT_FALSE(visible("mSubNode"));
  EXPECT_THAT(shown("mButtomAniCircle", 5), ElementsAre(1, 2));
  EXPECT_EQ(text("TodayNum"), "16/16");
  EXPECT_EQ(text("mFreeRefreshNum"), "2");

  // One step reached less the lowest 32-bit integer gives 2147483649, which does not fit 32 bits,
  // so the difference must be taken in a wider type.
  reply(20402, sky(10, "", "rewardLevel: -2147483648"));
  EXPECT_EQ(text("mSubNum"), "2147483649");
  EXPECT_THAT(calls(), Contains("setRedFlagByType 3 0"));
}

TEST_F(AstrologyTest, TheThrottleHoldsUntilSomethingChanges) {
  openWith(sky(130));
  EXPECT_THAT(reopen(), IsEmpty());
  EXPECT_FLOAT_EQ(bar(), 1);

  tap("onRefresh");
  EXPECT_THAT(sent(), ElementsAre("20403 version: 1"));
  reply(20404, "leftRefreshCount: 3 currentStar: [8, 8, 8, 4, 0]");
  // Four stars instead of five: the whole reply is refused, its refresh count included, and the 3
  // stays.
  reply(20404, "leftRefreshCount: 1 currentStar: [1, 1, 1, 1]");
  EXPECT_THAT(log(), Contains("Error in the server data , currentStarSize ! = msgStarSize"));
  EXPECT_EQ(text("mFreeRefreshNum"), "3");
  EXPECT_THAT(shown("mButtomAniCircle", 5), ElementsAre(4));
  // Place 5 holds star 0, and tapping it sends nothing: the check below finds the info request
  // alone.
  tap("onFace5");
  EXPECT_THAT(reopen(), ElementsAre(kInfoRequest));
}

// A draw and a refresh answered while the page is away, by each way, with one visit of the page or two: the page back
// asks for the record again, as after either heard, rather than showing the one from before; no star flies.
TEST_F(AstrologyTest, ADrawOrARefreshAnsweredWhileAwayIsShownOnReturn) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("AstrologyPage"); },
      [&] { open("AstrologyPage"); });
  openWith(sky(65, "", "leftAstrologyCount: 16 leftRefreshCount: 3"));
  int total = 65;
  for (const auto& [way, away] : answeredAway(*this, ways)) {
    for (const bool twoVisits : {false, true}) {
      for (const bool draw : {true, false}) {
        const auto name = fmt::format("{}, {}, {}", way, twoVisits ? "two visits" : "one", draw ? "draw" : "refresh");
        show("MainPage");
        open("AstrologyPage");
        if (twoVisits) open("AstrologyPage");
        // The first pass still has a fresh record and asks nothing. The later ones ask, because
        // the pass before changed something, and this answer resets the counts.
        if (const auto asked = sent(); !asked.empty()) reply(20402, sky(total, "", "leftAstrologyCount: 16"));
        tap(draw ? "onFace2" : "onRefresh");
        EXPECT_THAT(sent(), ElementsAre(draw ? "20405 starId: 3" : "20403 version: 1")) << name;
        // A new total for each draw keeps an earlier pass from satisfying the check below.
        if (draw) total += 5;
        away([&] {
          if (draw) reply(20406, sky(total, "3", "leftAstrologyCount: 15"));
          if (!draw) reply(20404, "leftRefreshCount: 2 currentStar: [1, 3, 5, 6, 8]");
        });
        EXPECT_THAT(sent(), ElementsAre(kInfoRequest)) << name;
        reply(20402, sky(total, draw ? "3" : "", draw ? "leftAstrologyCount: 15" : "leftRefreshCount: 2"));
        EXPECT_EQ(text("TreasureNum"), std::to_string(total)) << name;
        EXPECT_EQ(draw ? text("TodayNum") : text("mFreeRefreshNum"), draw ? "15/16" : "2") << name;
        EXPECT_FALSE(flies("mAstrologyItem2")) << name;
      }
    }
  }
}

TEST_F(AstrologyTest, WithoutARecordNothingIsDrawnOrAsked) {
  open("AstrologyPage");
  // The first request stays unanswered, and still the throttle stops the second entry.
  sent();
  EXPECT_THAT(reopen(), IsEmpty());
  for (const auto* button : {"onFace1", "onViewReward", "onExplain"}) tap(button);
  reply(20404);
  reply(20408);
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(pages(), ElementsAre("MainPage", "AstrologyPage"));

  // The record has three targets and no drawable stars and is refused, but the help beside it is
  // kept: the button that did nothing above now opens its page.
  reply(20402, R"(help: "" astrology { targetStar: [1, 2, 3] totalStarValue: 5 })");
  EXPECT_THAT(log(), Contains("Error in the server data , size is not correct."));
  EXPECT_EQ(text("TreasureNum"), "");
  tap("onExplain");
  EXPECT_TRUE(isOpen("CommonHelpPage"));
}

TEST_F(AstrologyTest, ADrawFliesToTheBarWhichThenGrows) {
  openWith(sky(65));
  tap("onFace2");
  EXPECT_THAT(sent(), ElementsAre("20405 starId: 3"));
  // The total stays at 65, so no star was gained: an error is logged and nothing flies.
  reply(20406, sky(65, "3"));
  EXPECT_THAT(log(), Contains("Error in mAddStar<=0"));
  reply(20406, sky(130, "3"));
  EXPECT_EQ(text("TreasureNum"), "130");
  wait(0.5);
  EXPECT_FLOAT_EQ(bar(), 0.5F);
  // 1.05 seconds in all, just past the flight: the effect has arrived but is not yet removed.
  wait(0.55);
  ASSERT_TRUE(flies("mAstrologyItem2"));
  const auto& effect = *iconAndEffects("mAstrologyItem2").back();
  // The effect and the bar hang under different parents, so they are compared in world
  // coordinates.
  const Point landing = effect.parent()->convertToWorldSpace(effect.getPosition());
  const Rect fill = SceneNode::of(node("mBlueExp")).worldRect();
  EXPECT_NEAR(landing.x, fill.origin.x + fill.size.width / 2, 1);
  EXPECT_NEAR(landing.y, fill.origin.y + fill.size.height / 2, 1);
  EXPECT_THAT(shown("mTopAniCircle", 4), IsEmpty());

  // Now the growth is over too, and only then does the circle of the completed target appear.
  wait(1.1);
  EXPECT_FLOAT_EQ(bar(), 1);
  EXPECT_THAT(shown("mTopAniCircle", 4), ElementsAre(3));
  EXPECT_FALSE(flies("mAstrologyItem2"));
}

TEST_F(AstrologyTest, OnlyADrawAfterADrawThatLeftThreeTargetsExplodesThem) {
  // These three completed targets come from an info reply, which does not count: the first draw
  // below explodes nothing.
  openWith(sky(10, "1, 2, 3"));
  tap("onFace1");
  reply(20406, sky(20));
  wait(1.2);
  EXPECT_EQ(timeline(), "");
  reply(20406, sky(30, "1, 2, 3"));
  wait(3);

  // The draw before left three targets complete, so this one explodes them, although its own reply
  // names none.
  reply(20406, sky(65));
  wait(1.2);
  EXPECT_EQ(timeline(), "Ani1");
  EXPECT_THAT(shown("mTopAniCircle", 4), IsEmpty());
  EXPECT_FALSE(flies("mTopItem4"));
  wait(1);
  EXPECT_TRUE(flies("mTopItem1") && flies("mTopItem4"));
  // 2.2 seconds after the reply the bar has just left 0, where 30 stars had put it, on its way to
  // 0.5 for 65.
  EXPECT_LT(bar(), 0.25F);
  // Closes the page in the middle of the growth and lets the rest of the time pass without it.
  close("AstrologyPage");
  wait(3);
}

TEST_F(AstrologyTest, AnInfoReplyBetweenTwoDrawsDoesNotHideTheCompletion) {
  openWith(sky(10));
  tap("onFace1");
  reply(20406, sky(20, "1, 2, 3"));
  wait(3);
  // Names no completed target, yet must not overwrite what the last draw left behind.
  reply(20402, sky(20));
  reply(20406, sky(30));
  wait(1.2);
  EXPECT_EQ(timeline(), "Ani1");
}

TEST_F(AstrologyTest, EveryDrawReplyFliesFromTheLatestTap) {
  openWith(sky(10));
  tap("onFace1");
  tap("onFace2");
  // Both taps precede the first reply, and replies do not say which star they answer, so both
  // flights start at place 2.
  EXPECT_THAT(sent(), ElementsAre("20405 starId: 1", "20405 starId: 3"));
  for (const int total : {20, 30}) {
    reply(20406, sky(total));
    wait(0.5);
    EXPECT_TRUE(flies("mAstrologyItem2")) << total;
    EXPECT_FALSE(flies("mAstrologyItem1")) << total;
    // Lets the flight end; a leftover effect would satisfy the next pass.
    wait(2);
  }
}

TEST_F(AstrologyTest, ThePopupShowsAndClaimsTheSteps) {
  // Steps 1 to 3 are reached and the first is claimed, so 2 and 3 light up.
  openWith(sky(30, "", "rewardLevel: 1"));
  tap("onViewReward");
  EXPECT_EQ(text("IntegralNum"), "30");
  EXPECT_EQ(text("mStartNum10"), "100" + tr("@AstrologyRewardStarName"));
  EXPECT_EQ(text("mRewardItemName1"), "小还丹x2");
  EXPECT_THAT(shown("mReceivedPic", 10), ElementsAre(1));
  EXPECT_THAT(shown("mAniCircleSquare", 10), ElementsAre(2, 3));

  tap("onReceiveReward");
  EXPECT_THAT(sent(), ElementsAre("20407 version: 1"));
  messages();
  // Level 5 is beyond the three steps reached. The popup marks just those three, and the page
  // beneath shows 3 - 5 = -2.
  reply(20408, "rewardLevel: 5 rewards { goldCoins: 5020 }");
  EXPECT_EQ(player().goldcoins, 5020);
  EXPECT_THAT(messages(), ElementsAre(HasSubstr("TitleStatusChange")));
  EXPECT_THAT(shown("mReceivedPic", 10), ElementsAre(1, 2, 3));
  EXPECT_THAT(shown("mAniCircleSquare", 10), IsEmpty());
  EXPECT_EQ(page("AstrologyPage").text("mSubNum"), "-2");
  tap("onFace10");
  EXPECT_THAT(calls(), Contains("showResInfo 61000 10010"));
}

TEST_F(AstrologyTest, AStepIsTappedByTheEndOfItsEventsName) {
  openWith(sky(30));
  tap("onViewReward");
  calls();
  const struct {
    const char* event;
    Lines shown;
  } cases[] = {
      {"onFace3", {"showResInfo 61000 10003"}},
      {"onFace110", {"showResInfo 61000 10010"}},
      {"onFace05", {"showResInfo 61000 10005"}},
      {"onFace11", {}},
      {"onFace", {}},
  };
  // The last two digits count as one number: 110 ends in step 10, 05 is step 5, and 11 is no step
  // rather than step 1.
  for (const auto& each : cases) {
    page("AstrologyRewardPage").press(each.event);
    EXPECT_EQ(calls(), each.shown) << each.event;
  }
}

TEST_F(AstrologyTest, AClaimAnsweredAfterThePopupClosedIsStillGranted) {
  openWith(sky(30));
  for (const auto* button : {"onViewReward", "onReceiveReward", "onClose"}) tap(button);
  // The popup has gone, but the reward arrives and the page updates: 3 reached less 3 claimed
  // hides the count.
  reply(20408, "rewardLevel: 3 rewards { goldCoins: 5020 }");
  EXPECT_EQ(player().goldcoins, 5020);
  EXPECT_FALSE(visible("mSubNode"));
  EXPECT_THAT(pages(), ElementsAre("MainPage", "AstrologyPage"));
}

TEST_F(AstrologyTest, PageAndPopupEachReadTheStepsOnTheirFirstEntry) {
  open("AstrologyPage");
  // Changed after the page's entry, before the popup's. The page still finds three steps in 35
  // stars, while the popup shows the new 99.
  setTable("AstrologyStarReward.txt", "id\tstarCount\trewards\n1\t99\t61000_10001_1\n");
  reply(20402, sky(35));
  EXPECT_EQ(text("mSubNum"), "3");
  tap("onViewReward");
  EXPECT_EQ(text("mStartNum1"), "99" + tr("@AstrologyRewardStarName"));
}

TEST_F(AstrologyTest, AnimationTimesThatAreNoTimesStillEndTheDraw) {
  setSetting("AstrologyStarMoveTime", "soon");
  setSetting("AstrologyExpMoveTime", "-1");
  openWith(sky(65));
  tap("onFace2");
  reply(20406, sky(130, "3"));
  // Unusable times count as none. The delay is still one second, but a draw without an explosion
  // does not wait for it.
  wait(0.5);
  EXPECT_FLOAT_EQ(bar(), 1);
  EXPECT_FALSE(flies("mAstrologyItem2"));
}

TEST_F(AstrologyTest, FaultyStepsAreSkipped) {
  setTable("AstrologyStarReward.txt", "id\tstarCount\trewards\n1\t10\tbroken\n2\t20\t61000_1_1\n4\t40\t\n11\t1\t\n");
  openWith(sky(25));
  // Rows 1, 2 and 11 take 10, 20 and 1 stars, so 25 stars reach three rows. The popup lights only
  // step 2.
  EXPECT_EQ(text("mSubNum"), "3");
  tap("onViewReward");
  EXPECT_THAT(shown("mAniCircleSquare", 10), ElementsAre(2));
  tap("onFace1");
  EXPECT_THAT(calls(), Not(Contains(HasSubstr("showResInfo"))));
}

}  // namespace
}  // namespace qel
