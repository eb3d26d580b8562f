/*
 * Drives the card drawing page of one activity and the popup that reveals a drawn card. Entering
 * may send 30401, whose reply 30402 holds the cards, ranking, luck and times. The reward list uses
 * 30403 and 30404. A draw sends 30405, and its reply 30406 opens the reveal, from which a gold
 * draw can be repeated. Between enterings the page keeps its info and counts its times down, so
 * the tests move the clock with wait.
 */
#include <fmt/core.h>

#include "qel/framework/common/common.h"
#include "qel/shops/cards/recruit_result.h"
#include "qel/shops/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

constexpr int kActivity = 156;
constexpr auto kFreeDraw = "30405 version: 1 drawCardType: 1";
constexpr auto kGoldDraw = "30405 version: 1 drawCardType: 2";
constexpr auto kResult = "TimeCardsRecruitResPage";

struct TimeCardsTest : PageTest {
  TimeCardsTest() : PageTest(shops::install) {}

  // Suits only an entering that asks with version 1. A later one may send nothing or a cached
  // version.
  void openWith(std::string_view info) {
    openActivity(kActivity);
    EXPECT_THAT(sent(), ElementsAre("30401 version: 1"));
    reply(30402, info);
  }

  void reopen() {
    show("MainPage");
    openActivity(kActivity);
  }

  // The 99 seconds left keep the drawing open after the answer, so a test can draw again.
  void drawn(int discipleId) {
    reply(30406, fmt::format("userReward {{ reward {{ itemType: 31000 itemId: {} count: 1 }} }} "
                             "activityInfo {{ activitySurplusTime: 99 DeityCardIds: [101, 102] }}",
                             discipleId));
  }

  // Uses the same formatter as the page, so that expectations hold only the seconds.
  std::string timeText(int seconds) { return Common(host()).second2DateString(seconds); }
};

TEST_F(TimeCardsTest, TheArrowsStepFromTheLastCardToTheFirst) {
  openActivity(kActivity);
  // No cards have arrived yet, so the press must do nothing rather than step through an empty
  // list.
  press("onRightArrow");
  EXPECT_FALSE(visible("mLeftArrow"));
  reply(30402, "DeityCardIds: [101, 9999, 103]");
  const auto strip = [&] { return std::tuple(text("mMemName"), visible("mLeftArrow"), visible("mRightArrow")); };
  EXPECT_EQ(strip(), std::tuple("岳千山", false, true));
  // Id 9999 has no name to show. Stepping onto it moves the strip, so both arrows appear, but the
  // name before it stays.
  tap("onRightArrow");
  EXPECT_EQ(strip(), std::tuple("岳千山", true, true));
  tap("onRightArrow");
  EXPECT_EQ(strip(), std::tuple("凌云霄", true, false));
  // The strip slides to its place. Two steps end at -400, or 200 for each card.
  wait(0.5);
  EXPECT_FLOAT_EQ(dynamic_cast<ScrollView&>(node("mCardView")).getContentOffset().x, -400);
  row(1, "mCardView").tap("onShowMemInfo");
  EXPECT_THAT(calls(), Contains("showResInfo 31 101"));
  back();
  // A single card is both first and last, so neither arrow is shown.
  reply(30402, "DeityCardIds: 102");
  EXPECT_EQ(strip(), std::tuple("苏映雪", false, false));
}

TEST_F(TimeCardsTest, ShowsTheRankingTheLuckAndTheTiers) {
  openWith(R"(rankItems { rank: 2 name: "b" } rankItems { rank: 1 name: "a" } purpleDrawTime: 3 myLuckyValue: 5)");
  EXPECT_EQ(rowAt(0, "mRankView").text("mPlayerName"), "a");
  // The text counts one less than purpleDrawTime: 3 gives 2.
  EXPECT_EQ(text("mRecruitExplain"), tr("@TimeCardsDynamicRecruitExplain", {"2"}));
  EXPECT_EQ(text("mBarPercent"), "5/0");
  // The maximum is absent and counts as 0. The bar must stay empty instead of dividing by it.
  EXPECT_EQ(node("mExp").getScaleX(), 0);
  // 150 of 100 is cut to a full bar, and the values below 0 further down give an empty one. The
  // two times are the smallest int, where subtracting 1 or changing the sign would overflow.
  reply(30402, "myLuckyValue: 150 MaxLuckyValue: 100 purpleDrawTime: -2147483648 activitySurplusTime: -2147483648");
  EXPECT_EQ(node("mExp").getScaleX(), 1);
  reply(30402, "myLuckyValue: -5 MaxLuckyValue: 100");
  EXPECT_EQ(node("mExp").getScaleX(), 0);
  reply(30402, "myLuckyValue: 2147483647 MaxLuckyValue: -1");
  EXPECT_EQ(node("mExp").getScaleX(), 0);
  reply(30402, "myLuckyValue: 150 MaxLuckyValue: 100 purpleDrawTime: -2147483648 activitySurplusTime: -2147483648");
  EXPECT_EQ(text("mRecruitExplain"), tr("@TimeCardsDynamicRecruitPurpleCard"));
  EXPECT_THAT(rowKeys("mRankView"), IsEmpty());

  tap("onViewReward");
  EXPECT_THAT(sent(), ElementsAre("30403 version: 1"));
  // The awards arrive as 3, 1, 2 and are listed by itemId.
  reply(30404, R"(awardItems { itemId: 3 itemText: "c" } awardItems { itemId: 1 itemText: "a" }
                  awardItems { itemId: 2 itemText: "b" })");
  EXPECT_EQ(rowAt(0).text("mRanking"), "a");
  EXPECT_EQ(rowAt(2).text("mRanking"), "c");
}

TEST_F(TimeCardsTest, ReopensFromWhatItHoldsAndLaterSendsTheCachedVersion) {
  openWith(R"(activitySurplusTime: 100 nextFreeDrawTime: 50 termId: 7 title: "t")");
  tap("onHelp");
  // No help text has come yet, so the button opens nothing.
  EXPECT_FALSE(isOpen("CommonHelpPage"));
  frames();
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0U);
  show("MainPage");
  wait(30);
  openActivity(kActivity);
  EXPECT_THAT(sent(), IsEmpty());
  // The countdown went on for the 30 seconds away: 100 becomes 70, or 69 if one more second has
  // passed by the time it is drawn.
  EXPECT_THAT(text("mCD"), testing::AnyOf(timeText(70), timeText(69)));
  EXPECT_EQ(text("mMidAutumnTitle1"), "t");
  set("minute", 31);
  reopen();
  // Once the page asks again, it sends the termId of the info it holds, 7, as the version.
  EXPECT_THAT(sent(), ElementsAre("30401 version: 7"));
  reply(30402, R"(activityHelp: "a_b")");
  tap("onHelp");
  EXPECT_TRUE(isOpen("CommonHelpPage"));
}

TEST_F(TimeCardsTest, TheDrawingEndsAndANewTermReopensIt) {
  // A negative time means the drawing is over. Its size is shown with the sign dropped, followed
  // by the end text.
  openWith("activitySurplusTime: -3600");
  EXPECT_EQ(text("mCD"), timeText(3600) + tr("@ActivityEndTime"));
  frames();
  EXPECT_EQ(text("mFreeCD"), tr("@ActivityEnd"));
  reopen();
  EXPECT_EQ(text("mTimeCardsExplain"), tr("@ActivityEndStr"));
  EXPECT_FALSE(canTap("onFreeDrawCard") || canTap("onSpendDrawCard"));

  // A positive time must undo all that the end had set: the buttons, the explanation and the free
  // draw's text.
  reply(30402, "activitySurplusTime: 60");
  EXPECT_EQ(text("mCD"), timeText(60));
  frames();
  EXPECT_TRUE(canTap("onFreeDrawCard") && canTap("onSpendDrawCard"));
  EXPECT_EQ(text("mTimeCardsExplain"), "");
  EXPECT_EQ(text("mFreeCD"), tr("@ThisTimesFree"));

  // Closing the goods popup is what removes an ended activity. With time left, as here, it must
  // not.
  close("GoodsShowListPage");
  EXPECT_THAT(messages(), Not(Contains("AdventureRemoveItem 156")));
  wait(61);
  close("GoodsShowListPage");
  EXPECT_THAT(messages(), Contains("AdventureRemoveItem 156"));
}

TEST_F(TimeCardsTest, ANewTermReopensTheDrawingAfterTheOldOneHasRunOut) {
  openWith("activitySurplusTime: -5");
  // A time of 0 is still an ended drawing, and only the 60 that follows opens it.
  reply(30402, "activitySurplusTime: 0");
  EXPECT_FALSE(canTap("onSpendDrawCard"));
  reply(30402, "activitySurplusTime: 60");
  EXPECT_TRUE(canTap("onFreeDrawCard") && canTap("onSpendDrawCard"));
  EXPECT_EQ(text("mTimeCardsExplain"), "");
}

TEST_F(TimeCardsTest, RefusesWhatThePlayerCannotHoldPayOrEnter) {
  openWith("activitySurplusTime: 100 nextFreeDrawTime: 5");
  tap("onFreeDrawCard");
  player().level = 1;
  tap("onRankBtn");
  const std::string needLevel = host().settings.getSetting("ArenaPageNeedLevel");
  EXPECT_THAT(notices(), ElementsAre("@TimeCardsFreeTimeLeft", tr("@ArenaPageNeedLevel", {needLevel})));
  // A gold draw costs 800, so 799 is one short. Further down exactly 800 passes this check, and
  // only the bag can refuse.
  player().goldcoins = 799;
  tap("onSpendDrawCard");
  EXPECT_THAT(calls(), Contains("Pop_Box NotEnoughGold"));
  back();
  // The 5 seconds until the free draw pass here, so the free button gets as far as the bag check
  // too.
  wait(6);
  player().goldcoins = 800;
  set("bag.4.size", 100);
  for (const auto* button : {"onFreeDrawCard", "onSpendDrawCard"}) {
    tap(button);
    EXPECT_THAT(calls(), ElementsAre("showFull_AndSellPage 4"));
    back();
  }
  EXPECT_THAT(sent(), IsEmpty());
  set("level", needLevel);
  tap("onRankBtn");
  EXPECT_THAT(messages(), Contains("ChangePage ArenaPage"));
}

TEST_F(TimeCardsTest, OnlyAGoldDrawCanBeRepeatedFromItsResult) {
  openWith("activitySurplusTime: 100");
  tap("onFreeDrawCard");
  drawn(101);
  // The result of a free draw refuses to repeat with the free draw's notice, and sends nothing.
  tap("onContinueBuy");
  EXPECT_THAT(notices(), ElementsAre("@TimeCardsFreeTimeLeft"));
  EXPECT_THAT(sent(), ElementsAre(kFreeDraw));

  player().goldcoins = 800;
  tap("onSpendDrawCard");
  drawn(101);
  // Repeating a gold draw closes this result and sends the same request again.
  tap("onContinueBuy");
  EXPECT_THAT(sent(), ElementsAre(kGoldDraw, kGoldDraw));
  EXPECT_FALSE(isOpen(kResult));

  drawn(101);
  // The price and the bag are checked again on each repeat, since both can change while the result
  // is open.
  player().goldcoins = 799;
  tap("onContinueBuy");
  EXPECT_THAT(calls(), Contains("Pop_Box NotEnoughGold"));
  drawn(101);
  set("bag.4.size", 100);
  tap("onContinueBuy");
  EXPECT_THAT(calls(), Contains("showFull_AndSellPage 4"));
  EXPECT_THAT(sent(), IsEmpty());
  // An answer without a reward has no card to reveal.
  reply(30406);
  EXPECT_FALSE(isOpen(kResult));
}

// A gold draw answered while the page is away, by each way: the card and the price are the player's by the next frame,
// no result opens, and the page back asks for the term's info at once; nothing counts twice, whether the page is back
// before the next frame or not.
TEST_F(TimeCardsTest, ADrawAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { show("MainPage"); },
      [&] { openActivity(kActivity); });
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    show("MainPage");
    openActivity(kActivity);
    // After the first way the page may still hold its info and ask for nothing, so the reply is
    // given only when it asked.
    if (!sent().empty()) reply(30402, "activitySurplusTime: 100");
    player().goldcoins = 1000;
    tap("onSpendDrawCard");
    EXPECT_THAT(sent(), ElementsAre(kGoldDraw)) << name;
    // 200 is the balance after the price of 800, set as it stands. Taking the price off as well
    // would go wrong here.
    away([&] { reply(30406, "userReward { goldCoins: 200 } activityInfo { activitySurplusTime: 99 }"); });
    EXPECT_EQ(player().goldcoins, 200) << name;
    EXPECT_FALSE(isOpen(kResult)) << name;
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("30401"))) << name;
    reply(30402, "activitySurplusTime: 99");
    // Heard by the page back, a draw shows its result once.
    player().goldcoins = 1000;
    tap("onSpendDrawCard");
    drawn(101);
    EXPECT_TRUE(isOpen(kResult)) << name;
    tap("onClose");
    EXPECT_FALSE(isOpen(kResult)) << name;
    sent();
  }
}

// A later draw's answer may push the popup over itself: each reveals its own card, on top and when uncovered.
TEST_F(TimeCardsTest, ARevealOverItselfAndTheOneBelowEachShowTheirOwnCard) {
  shops::ShowTimeCardsRecruitResPage(layer(), 108, shops::DrawType::Gold);
  frames();
  close(kResult);
  // Shown again by name, with no card passed, the popup must still know card 108.
  show(kResult);
  const std::string first = text("mName");
  shops::ShowTimeCardsRecruitResPage(layer(), 101, shops::DrawType::Gold);
  frames();
  // The same page is now on the stack twice. The checks below compare the two, so the test stops
  // if one is missing.
  ASSERT_THAT(pages(), ElementsAre(kResult, kResult));
  const std::string second = text("mName");
  EXPECT_NE(second, first);
  back();
  EXPECT_EQ(text("mName"), first);
  // The uncovered popup must play the reveal of card 108, not that of card 101, which was shown
  // last.
  EXPECT_EQ(page(kResult).timeline(), "RegularRecCardA");
}

TEST_F(TimeCardsTest, TheQualityChoosesTheReveal) {
  openWith("");
  // Cards 101 and 110 share a reveal. Id 9999 is unknown and plays no timeline, but the sound is
  // still heard.
  const std::pair<int, const char*> cases[] = {{108, "RegularRecCardA"}, {106, "RegularRecCardB"},
                                               {103, "RegularRecCardC"}, {101, "RegularRecCardD"},
                                               {110, "RegularRecCardD"}, {9999, ""}};
  for (const auto& [disciple, reveal] : cases) {
    drawn(disciple);
    EXPECT_EQ(page(kResult).timeline(), reveal) << disciple;
    EXPECT_THAT(calls(), Contains("playEffect recruit.mp3"));
    tap("onButton");
  }
}

}  // namespace
}  // namespace qel
