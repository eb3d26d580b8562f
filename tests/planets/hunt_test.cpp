/*
 * Plays the treasure hunt, activity 181, against scripted server replies and checks requests,
 * notices, widgets and open pages. A test usually starts with openHunt, which takes the entry
 * request 30701 and answers it with 30702, the message that fills in prices, tries, score, stop
 * time and boxes. Taps then send numbered requests, and the test supplies the matching reply as
 * text. Reading sent() or notices() also empties it, so each expectation covers only what happened
 * since the last reading.
 */
#include <fmt/core.h>

#include "qel/planets/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

// Nine common tries are one short of a ten-fold seek, while ten advanced tries are exactly enough.
constexpr auto kTerms = "commonPrice: 20 advancedPrice: 30 commonSurplusTimes: 9 advancedSurplusTimes: 10";
// goldCoins is the player's new total, not a gain: a player with 1000 has 7 after this find. The
// trailing space lets finds be strung together.
constexpr auto kFind = "userReward { goldCoins: 7 reward { itemType: 61000 itemId: 10001 count: 1 } } ";

struct HuntTest : PageTest {
  HuntTest() : PageTest(planets::install) {}

  void openHunt(std::string_view info = kTerms) {
    openActivity(181);
    // Besides checking the entry request, this takes it out of the list, so a test's own sent()
    // starts with its first tap.
    EXPECT_THAT(sent(), ElementsAre("30701 termId: 1"));
    reply(30702, info);
  }

  float barWidth() {
    // The bar is cropped, not scaled, so its fill is the width of the texture rectangle.
    return page("SeekingTreasurePage").container().getVarSprite("mProgress")->getTextureRect().size.width;
  }
};

TEST_F(HuntTest, TheBarIsFullAtAThousandEvenAfterASecondEntry) {
  openHunt("curActivityScore: 1000");
  const float full = barWidth();
  // The order matters: the empty bar at -5 comes just before 4000, so a page that took its
  // current, cropped width for the full one would stay at zero.
  for (const auto& [score, share] : {std::pair{500, 0.5F}, {-5, 0.F}, {4000, 1.F}}) {
    page("SeekingTreasurePage").press("qelEnter");
    reply(30702, fmt::format("curActivityScore: {}", score));
    EXPECT_FLOAT_EQ(barWidth(), full * share);
  }
}

TEST_F(HuntTest, OnlyTheInfoReplyStartsTheCountDown) {
  openHunt("stopTime: 61");
  frames();
  EXPECT_EQ(text("mCD"), tr("@ActivityDescribe") + "0天00小时01分01秒");
  // Once the label is drawn, frames in which it need not change must not allocate.
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  // A seek's reply also carries a stopTime, but it must not replace the 61 seconds: after 62 the
  // label is gone, which 9999 would prevent.
  reply(30706, "exploreTreasureInfo { stopTime: 9999 }");
  tap("onClose");
  wait(62);
  EXPECT_FALSE(visible("mCD"));
}

TEST_F(HuntTest, AnInfoWithoutStopTimeEndsTheCountDownAndLeavesItsLabel) {
  openHunt("stopTime: 61");
  frames();
  const std::string shown = text("mCD");
  // A zero stop time removes the timer without running it out, so the label stays visible with its
  // last text.
  reply(30702, "stopTime: 0");
  wait(2);
  EXPECT_FALSE(host().timers.hasKey("SeekingTreasurePageTime"));
  EXPECT_TRUE(visible("mCD"));
  EXPECT_EQ(text("mCD"), shown);
}

TEST_F(HuntTest, ASeekTestsTheTriesAndThenTheCurrency) {
  openHunt();
  // With no coins and nine tries, ten common seeks report the tries, which shows that they are
  // tested first. The other cases sit on the edge of the price: 19 against 20 fails and 20 passes,
  // 299 against 10 * 30 fails and 300 passes.
  const struct {
    const char* kind;
    const char* button;
    int coins;
    Lines requests, notices;
  } cases[] = {{"onCommonTreasure", "onTen", 0, {}, {"@TimesNotEnough"}},
               {"onCommonTreasure", "onOne", 19, {}, {"@CoinsNotEnough"}},
               {"onCommonTreasure", "onOne", 20, {"30705 exploreType: 1 times: 1"}, {}},
               {"onAdvancedTreasure", "onTen", 300, {"30705 exploreType: 2 times: 10"}, {}},
               {"onAdvancedTreasure", "onTen", 299, {}, {"@BUYNotEnoughRMB"}}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.coins);
    set("silvercoins", expected.coins);
    set("goldcoins", expected.coins);
    tap(expected.kind);
    tap(expected.button);
    EXPECT_EQ(sent(), expected.requests);
    EXPECT_EQ(notices(), expected.notices);
    close("PlanetTreasureSeekPopup");
  }
  EXPECT_TRUE(isOpen("RechargePage"));
}

TEST_F(HuntTest, OneSeekShowsItsFindAndOffersAnother) {
  openHunt();
  tap("onAdvancedTreasure");
  EXPECT_EQ(text("onTenGold"), "300");
  tap("onOne");
  sent();
  // The reply changes the terms as well: the result popup must offer the next seek at 35 instead
  // of 30, and with no tries left that seek is refused although the popup is open.
  reply(30706, std::string(kFind) + "exploreTreasureInfo { advancedPrice: 35 advancedSurplusTimes: 0 }");
  EXPECT_THAT(pages(), ElementsAre("AdventurePage", "SeekingTreasurePage", "PlanetTreasureSeekPopupOne"));
  EXPECT_EQ(player().goldcoins, 7);
  EXPECT_EQ(text("mItemName"), "小还丹");
  EXPECT_EQ(text("mCurrencyNum"), "35");
  EXPECT_TRUE(visible("mCurrencyPic1") && visible("mPlanetPic2") && !visible("mPlanetPic1"));
  tap("onOneMoreTime");
  EXPECT_THAT(notices(), ElementsAre("@TimesNotEnough"));
  EXPECT_EQ(text("mAdvancedRemainNum"), "0");
}

// A seek answered while the hunt's page is away, by each way: its find is the player's by the next frame and the
// hunt's state follows it, with no result popup; the page back asks for its info as every entry does.
TEST_F(HuntTest, ASeekAnsweredWhileAwayIsKept) {
  // The helper is given the means to send the page an event, to leave it and to come back; each
  // way it yields then runs the reply while the page is away.
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { page("SeekingTreasurePage").press(event); }, [&] { show("MainPage"); },
      [&] { openActivity(181); });
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    show("MainPage");
    // A balance far from 7 makes it visible that the find's total was taken over.
    player().goldcoins = 1000;
    openHunt();
    tap("onAdvancedTreasure");
    tap("onOne");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("30705"))) << name;
    away([&] { reply(30706, std::string(kFind) + "exploreTreasureInfo { advancedSurplusTimes: 4 }"); });
    EXPECT_EQ(player().goldcoins, 7) << name;
    EXPECT_FALSE(isOpen("PlanetTreasureSeekPopupOne")) << name;
    EXPECT_THAT(sent(), ElementsAre("30701 termId: 1")) << name;
  }
}

TEST_F(HuntTest, TenSeeksShowWhatCanBeShown) {
  openHunt();
  tap("onAdvancedTreasure");
  tap("onTen");
  // These two and the nine below make eleven finds, one too many, hence the logged complaint. The
  // first has no reward and the second an item without a name to show, so their slots stay blank
  // while the tenth is filled.
  std::string finds = "userReward {} userReward { reward { itemType: 61000 itemId: 1 } } ";
  for (int find = 0; find < 9; ++find) finds += kFind;
  reply(30706, finds);
  EXPECT_THAT(log(), Contains("ce hua peicuole ,must be ten here"));
  EXPECT_EQ(text("mItemName1") + text("mItemName2"), "");
  EXPECT_EQ(text("mItemName10"), "小还丹");
  // The reply brought no exploreTreasureInfo, so the ten tries from the terms still stand.
  EXPECT_EQ(text("mRemainingNum"), tr("@ExploreTreasureLeftTimes", {"10"}));
}

TEST_F(HuntTest, TenCommonSeeksTellTheCommonTriesLeft) {
  // The placeholder stands twice to show that both places are filled. The reply leaves 0 common
  // and 7 advanced tries, so "0/0" can only come from the common ones.
  setText("@ExploreTreasureLeftTimes", "#v1#/#v1#");
  openHunt("commonPrice: 2 commonSurplusTimes: 10 advancedSurplusTimes: 7");
  set("silvercoins", 20);
  tap("onCommonTreasure");
  EXPECT_EQ(text("onOneGold") + " " + text("onTenGold"), "2 20");
  EXPECT_TRUE(visible("mCoin") && !visible("mGold"));
  tap("onTen");
  EXPECT_THAT(sent(), ElementsAre("30705 exploreType: 1 times: 10"));
  std::string finds;
  for (int find = 0; find < 10; ++find) finds += kFind;
  reply(30706, finds + "exploreTreasureInfo { commonSurplusTimes: 0 advancedSurplusTimes: 7 }");
  EXPECT_THAT(pages(), ElementsAre("AdventurePage", "SeekingTreasurePage", "PlanetTreasureSeekPopupTen"));
  EXPECT_EQ(text("mRemainingNum"), "0/0");
  EXPECT_TRUE(visible("mPlanetPic1") && !visible("mPlanetPic2"));
  EXPECT_THAT(log(), Not(Contains(HasSubstr("0/0"))));
}

TEST_F(HuntTest, AnEnteredPageWaitsForItsReplyButItsPopupsAndARefreshUseWhatIsKept) {
  openHunt();
  show("MainPage");
  openActivity(181);
  EXPECT_THAT(sent(), ElementsAre("30701 termId: 1"));
  // The terms of the first visit are still kept, yet the page stays blank until its own reply; the
  // popup below reads the kept price at once.
  EXPECT_EQ(text("mCommonRemainNum"), "");
  tap("onCommonTreasure");
  EXPECT_EQ(text("onOneGold"), "20");
  tap("onClose");
  // The refresh names another page, but this one still fills its labels from what is kept.
  post(MsgMainFrameRefreshPage{"AnotherPage"});
  EXPECT_EQ(text("mCommonRemainNum"), "9");
}

TEST_F(HuntTest, NoSeekIsSentWithoutTermsOrAtAnOverflowingPrice) {
  openActivity(181);
  sent();
  // Nothing is kept yet, so neither this refresh nor the seek after it may act on missing terms;
  // that seek gives no notice either.
  post(MsgMainFrameRefreshPage{"Any"});
  tap("onCommonTreasure");
  tap("onOne");
  // Ten times this price wraps to -10 in 64 bits, which anybody could pay. It has to count as too
  // dear instead.
  reply(30702, "commonPrice: 9223372036854775807 commonSurplusTimes: 10");
  tap("onTen");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(notices(), ElementsAre("@CoinsNotEnough"));
}

TEST_F(HuntTest, AClaimMarksOnlyItsBox) {
  // Box 3 has an unknown status and falls back to its first look, and box 9 has no place on the
  // page. Boxes 1 and 2 start alike, so a claim that marked both would show.
  openHunt(
      "box { boxId: 1 boxStatus: 2 } box { boxId: 2 boxStatus: 2 } box { boxId: 3 boxStatus: 7 } box { boxId: 9 }");
  tap("onBox2");
  std::string rewards;
  for (int id = 10001; id <= 10006; ++id) rewards += fmt::format("reward {{ itemType: 61000 itemId: {} }}", id);
  for (const auto& [state, caption] : {std::pair{0, "@LvUpReceive"}, {1, "@AlreadyGetReward"}, {2, "@LvUpReceive"}}) {
    reply(30708, fmt::format("state: {} rewardInfos {{ {} }}", state, rewards));
    EXPECT_EQ(row(1).enabled("mGetReward"), state == 2);
    EXPECT_EQ(row(1).text("mGetRewardLable"), tr(caption));
  }
  reply(30708, fmt::format("state: 7 rewardInfos {{ {} }}", rewards));  // Into the view of a claimable box.
  EXPECT_FALSE(row(1).enabled("mGetReward"));
  EXPECT_EQ(row(1).text("mGetRewardLable"), "");
  reply(30708, fmt::format("state: 2 rewardInfos {{ {} }}", rewards));
  EXPECT_EQ(row(1).text("mContinueLogin"), tr("@SilverBoxAward"));
  row(1).tap("onRewardQuality4");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10004"));
  back();
  // The 30708 replies name no box, so the claim's boxId: 2 comes from the box that was tapped.
  row(1).tap("onGetRewardBtn");
  reply(30710, kFind);
  EXPECT_THAT(sent(), ElementsAre("30707 boxId: 2", "30709 boxId: 2"));
  EXPECT_EQ(text("mTitle"), tr("@PlanetTerasureAwardTitle"));
  tap("onClose");
  EXPECT_TRUE(visible("mBox12") && visible("mBox23") && !visible("mBox22") && visible("mBox31"));
}

TEST_F(HuntTest, ABoxSlotWithoutARewardOpensNothing) {
  openHunt();
  tap("onBox3");
  EXPECT_THAT(rowKeys(), IsEmpty());
  reply(30708, "state: 9 rewardInfos { reward { itemType: 61000 itemId: 10001 count: 2 } }");
  EXPECT_EQ(row(1).text("mContinueLogin"), tr("@GoldBoxAward"));
  EXPECT_FALSE(row(1).visible("mRewardNode2"));
  // The second slot is hidden, so its event is sent directly and must open nothing.
  row(1).press("onRewardQuality2");
  row(1).tap("onRewardQuality1");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10001"));
}

TEST_F(HuntTest, ThePoolListsATabsItemsInAGrid) {
  openHunt();
  tap("onViewReward");
  EXPECT_THAT(sent(), ElementsAre("30703 termId: 1"));
  std::string items;
  for (int place = 0; place < 10000; ++place) {
    // Tab 1 gets the places 1, 3, 5, 7 and 9. Rows are keyed by place + 1 over the whole pool,
    // hence 2 to 10 in steps of two, and row 4 is item 10004.
    items += fmt::format("items {{ itemType: 61000 itemId: {} Tabs: {} }}", 10001 + place,
                         place < 10 && place % 2 == 1 ? 1 : 2);
  }
  reply(30704, items);
  EXPECT_THAT(rowKeys(), ElementsAre(2, 4, 6, 8, 10));
  EXPECT_EQ(row(10).container().getPosition().y, 0);
  row(4).tap("onShowMemberInfo");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10004"));
  back();

  tap("onTab2");
  EXPECT_TRUE(selected("mTab2") && !selected("mTab1"));
  // The tab holds 9995 items, but only 60 views exist and are reused while scrolling.
  EXPECT_EQ(rowViews(), 60);
  scroll(75);  // Four lines are in sight, and a cell without a view would be a complaint.
  EXPECT_EQ(row(1).text("name"), "小还丹");
  EXPECT_EQ(row(5000).text("name"), "");
  tap("onTab3");
  EXPECT_THAT(rowKeys(), IsEmpty());
}

TEST_F(HuntTest, AGridHasARowMoreThanItsFullRowsAndATabKeepsAnEarlierPool) {
  openHunt();
  tap("onViewReward");
  std::string items;
  for (int place = 1; place <= 12; ++place) {
    items += fmt::format("items {{ itemType: 61000 itemId: {} Tabs: {} }}", 10000 + place, place <= 7 ? 1 : 2);
  }
  reply(30704, items);
  const auto lines = [&] {
    const float height =
        page("PlanetTreasureGetPopup").container().getVarScrollView("mHandBookSV")->getContentSize().height;
    return height / row(rowKeys().front()).container().getContentSize().height;
  };
  EXPECT_THAT(rowKeys(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  // Five cells make a line and one line is added to the full ones: 7 / 5 + 1 = 2. Tab 2 has
  // exactly five items and still gets 5 / 5 + 1 = 2.
  EXPECT_FLOAT_EQ(lines(), 2);
  EXPECT_EQ(row(6).container().getPosition().y, 0);
  EXPECT_GT(row(5).container().getPosition().y, 0);
  tap("onTab2");
  EXPECT_FLOAT_EQ(lines(), 2);
  tap("onClose");

  tap("onViewReward");
  // No reply has come since the popup was reopened, so the tab lists the earlier pool; the reply
  // then goes back to the first tab.
  tap("onTab2");
  EXPECT_THAT(rowKeys(), ElementsAre(8, 9, 10, 11, 12));
  reply(30704, items);
  EXPECT_TRUE(selected("mTab1") && !selected("mTab2"));
}

}  // namespace
}  // namespace qel
