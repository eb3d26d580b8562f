/*
 * Plays the server and the player for the AdventureConvert page: a test opens the activity, feeds
 * it replies, taps rows and reads back texts, requests and gold. Request 237 is answered by 238
 * with the list, the texts and the time left; request 239, an exchange, is answered by 240.
 * Reading sent() or calls() also empties it, so each check sees only what came after the previous
 * read.
 */
#include <fmt/core.h>

#include "qel/framework/common/common.h"
#include "qel/framework/popups/help.h"
#include "qel/shops/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

constexpr int kActivity = 157;

struct AdventureConvertTest : PageTest {
  AdventureConvertTest() : PageTest(shops::install) {}

  // For a first visit only: with texts cached from an earlier one, the request carries bNeedUpdate
  // 0 and the cached version instead.
  void openWith(std::string_view info) {
    openActivity(kActivity);
    EXPECT_THAT(sent(), ElementsAre("237 adventureId: 22 bNeedUpdate: 1 version: 1"));
    reply(238, info);
  }

  // Uses the game's own formatter, so the tests check the seconds and not the date format.
  std::string timeLeft(int seconds) { return tr("@TimeLeft", {Common(host()).second2DateString(seconds)}); }
  float offset() { return dynamic_cast<ScrollView&>(node("mContentView")).getContentOffset().y; }
};

TEST_F(AdventureConvertTest, RowsShowUpToThreeCostsWithTheLastExchangeOnTop) {
  const std::string cost = "consume { consumesType: 61000 consumesId: 10001 consumesQuantity: 4 itemCount: 9 } ";
  // The first item has two costs and no target; the second has four costs, one more than a row
  // shows.
  openWith("item { convertTotalTimes: -1 " + cost + "consume { consumesType: 1 } } item { " + cost + cost + cost +
           cost +
           "converttTime: 1 convertTotalTimes: 5 target { targetsType: 51000 targetsId: 1104 targetsQuantity: 2 } }");
  EXPECT_THAT(rowKeys(), ElementsAre(2, 1));
  EXPECT_EQ(row(1).text("mItemsNum1"), "(9/4)");
  EXPECT_TRUE(row(1).visible("mFace2") && !row(1).visible("mFace3"));
  EXPECT_EQ(row(1).text("mExchangeViewsNum"), tr("@ExChangeExplan2"));
  EXPECT_EQ(row(2).text("mExchangeViewsNum"), tr("@ExChangeExplan1", {"1", "5"}));
  EXPECT_EQ(row(2).text("mGetGoodsName") + row(2).text("nGetGoodsNum"), "粗布衣(2)");
  EXPECT_EQ(row(2).color("mFace4"), host().converter.parseColor3B(host().settings.getSetting("FrameColor_Quality4")))
      << "quality 5 is framed as 4";
  // Drops the calls made so far. Row 1 has no target, so its tap adds none and only row 2's 1104
  // is left.
  calls();
  row(1).tap("onGetGoodsBtn");
  row(2).tap("onGetGoodsBtn");
  EXPECT_THAT(calls(), ElementsAre(HasSubstr("showEquipPage 1104")));
}

TEST_F(AdventureConvertTest, AnExchangeLeavesTheListWhereItWas) {
  std::string items;
  for (int i = 0; i < 20; ++i) items += "item {} ";
  openWith(items);
  row(2).tap("onExchangeBtn");
  // Taken before the reply, since the goods popup and its closing are what might move the list.
  const float before = offset();
  EXPECT_THAT(sent(), ElementsAre("239 adventureId: 22 id: 2"));
  reply(240, "userReward { goldCoins: 7 reward { itemType: 61000 itemId: 10001 count: 1 } }");
  EXPECT_EQ(player().goldcoins, 7);
  EXPECT_EQ(text("mTitle"), tr("@ConvertGoodsTitle"));
  tap("onConfirm");
  EXPECT_EQ(offset(), before);
  EXPECT_EQ(rowKeys().size(), 20U);
  // A reply with converInfo does replace the list: twenty rows become one.
  reply(240, "converInfo { item {} }");
  EXPECT_THAT(page("AdventureConvert").rowKeys(), ElementsAre(1));
}

TEST_F(AdventureConvertTest, CountsDownToZero) {
  openWith("lastTime: 0");
  frames();
  EXPECT_EQ(text("mCD"), "");
  reply(238, "lastTime: 5");
  frames(2);
  // Two frames may cross a second, so 4 is right as well.
  EXPECT_THAT(text("mCD"), testing::AnyOf(timeLeft(5), timeLeft(4)));
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0U);
  wait(6);
  // A count that ran out stays at zero, whereas a lastTime of 0 from the start shows no text.
  EXPECT_EQ(text("mCD"), timeLeft(0));
}

TEST_F(AdventureConvertTest, TheNextVisitUsesTheCachedTexts) {
  openWith("version: 1");
  tap("onAdvExplain");
  EXPECT_FALSE(isOpen("CommonHelpPage"));
  reply(238, "help: ''");
  tap("onAdvExplain");
  EXPECT_TRUE(isOpen("CommonHelpPage")) << "an empty help text is a known one";
  back();
  reply(238, R"(contentHeadTitle: "h" contentTailTitle: "t" help: "a_b#c" version: 3 lastTime: 60)");
  show("MainPage");
  frames();
  openActivity(kActivity);
  EXPECT_THAT(sent(), ElementsAre("237 adventureId: 22 bNeedUpdate: 0 version: 3"));
  tap("onAdvExplain");
  // Only the cache can have supplied this, as no reply came on this visit. "#" parts the rows and
  // "_" a row's two halves; a row without "_" fills the second half.
  EXPECT_THAT(layer().state<CommonHelpPageVar>().rows(), ElementsAre(HelpRow{"a", "b"}, HelpRow{"", "c"}));
}

// An exchange answered while the page is away, by each way: the goods are the player's by the next frame, with no
// goods popup, and the page back asks for its info as every entry does.
TEST_F(AdventureConvertTest, AnExchangeAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { show("MainPage"); },
      [&] { openActivity(kActivity); });
  int gold = 7;
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    show("MainPage");
    openActivity(kActivity);
    sent();
    reply(238, "item {} item {}");
    row(2).tap("onExchangeBtn");
    EXPECT_THAT(sent(), ElementsAre("239 adventureId: 22 id: 2")) << name;
    // The total differs in each round, so gold left from the round before cannot pass.
    away([&] { reply(240, fmt::format("userReward {{ goldCoins: {} }}", ++gold)); });
    EXPECT_EQ(player().goldcoins, gold) << name;
    EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("237"))) << name;
  }
}

}  // namespace
}  // namespace qel
