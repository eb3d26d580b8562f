/*
 * Plays the server to the league shop: taps go in, replies are scripted, and the requests,
 * notices, page messages and drawn rows are compared. A list of goods (80002) or of treasures
 * (80004) fills the same scroll view and decides which tab is shown. The shop has to be entered
 * before a list is replied, and a treasure row has to be pressed before a popup has something to
 * act on. The player's contribution links the parts: an exchange replaces it, and it caps what can
 * be bid.
 */
#include <fmt/core.h>

// The league shop and its two popups.
#include <limits>

#include "qel/league/common/price_entry.h"
#include "tests/league/league_test.h"

namespace qel::league {
namespace {

// Row keys count positions from 1, while ids start at 71 for goods and 91 for treasures, so a
// request that carried a position in place of an id would be noticed.
struct LeagueShop : LeagueTest {
  /// On a shop of level 2, whose tables hold back the fifth good and the fourth treasure.
  void enterShop() {
    enterLeague();
    tap("onLeagueShop");
    reply(80014, R"(desc: "a_b#c")");
    forget();
  }

  void listGoods(int count) {
    std::string items;
    for (int i = 1; i <= count; ++i) {
      items += fmt::format("items {{ id: {} itemtype: 61000 itemid: 10004 type: 3 value: 100 exchangeNumber: {} }}",
                           70 + i, i == 2 ? 0 : 3);
    }
    reply(80002, "buildLv: 2 allianceContribution: 6800 " + items);
  }

  // A bid of -1 means that the player has none. The time picks the phase: above zero the rows
  // offer bidding, at zero they show deal prices.
  void listTreasures(int time, const std::vector<int>& bids = {-1, 260}) {
    std::string items;
    for (int id = 91; const int bid : bids) {
      items += fmt::format("items {{ id: {} itemtype: 51000 itemid: 1101 value: 300 bid: {} }}", id++, bid);
    }
    reply(80004, fmt::format("buildLv: 2 currentTime: {} {}", time, items));
  }

  // Letters are added in the order of this table, so a row that offers raising, giving up and the
  // history reads RGH.
  std::string shownOn(int key) {
    std::string shown;
    for (const auto& [node, letter] : {std::pair{"mAuctionBtnNode", 'B'},
                                       {"mMarkUpBtnNode", 'R'},
                                       {"mAbandonPatBtnNode", 'G'},
                                       {"mPriceHistoryNode", 'H'},
                                       {"mDealPriceNode", 'D'},
                                       {"mTreasureShopLevelLimitNode", 'L'}}) {
      if (row(key).visible(node)) shown += letter;
    }
    return shown;
  }

  void openPopup(int key, std::string_view button) {
    enterShop();
    listTreasures(100);
    row(key).tap(button);
    forget();
  }

  ScrollView& list() { return *container().getVarScrollView("mLeagueShopContent"); }
};

TEST_F(LeagueShop, AsksForItsHelpUntilItHasIt) {
  enterLeague();
  tap("onLeagueShop");
  listGoods(1);
  EXPECT_THAT(log(), Contains("Z#:create one cell!"));
  tap("onExplain");
  EXPECT_THAT(log(), Contains("Z#:onExplanationButton!"));
  // The second 80013 comes from the button: the help has no text yet, so it is asked for again and
  // the popup stays shut.
  EXPECT_THAT(sent(), ElementsAre("80001", "80013", "80013"));
  EXPECT_FALSE(isOpen("CommonHelpPage"));
  reply(80014, R"(desc: "a_b#c")");
  tap("onBack");
  tap("onLeagueShop");
  listGoods(1);
  tap("onExplain");
  EXPECT_THAT(sent(), ElementsAre("80001"));
  EXPECT_TRUE(isOpen("CommonHelpPage"));
  // The # separates rows and the _ splits a row in two: a_b#c gives a with b, then c with an empty
  // first part.
  EXPECT_EQ(layer().state<CommonHelpPageVar>().rows(), (HelpRows{{"a", "b"}, {"", "c"}}));
}

TEST_F(LeagueShop, GoodsTakeTheirLevelAndCountFromTheTableByPosition) {
  enterShop();
  listGoods(7);
  EXPECT_EQ(text("mShopLevel"), "LV.2");
  EXPECT_EQ(text("mNowBuildNum"), "5000");
  EXPECT_THAT(rowKeys(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(row(1).text("mSubNum"), "20");
  EXPECT_EQ(row(1).image("mConsumption"), "icon/value1004.png");
  EXPECT_FALSE(row(2).enabled("mExchange")) << "none left today";
  EXPECT_TRUE(row(4).enabled("mExchange"));
  // Position 5 needs level 3 and the shop has 2. The goods in the reply carry no level, so the
  // table has to supply it.
  EXPECT_FALSE(row(5).enabled("mExchange"));
  EXPECT_EQ(row(5).text("mShopLevelLimit"), tr("@ShopLevelLimit", {"3"}));
  EXPECT_TRUE(row(7).enabled("mExchange")) << "no table row, no limit";
  EXPECT_FALSE(row(7).visible("mSubNode"));
}

TEST_F(LeagueShop, ANegativeCountIsShownAsItComesAndAnUnknownCurrencyHasNoIcon) {
  enterShop();
  listGoods(1);  // Its view, which shows a currency, is the one that the next list binds anew.
  reply(80002, "buildLv: 2 items { id: 71 itemtype: 61000 itemid: 10004 type: 4 value: 9 exchangeNumber: -2 }");
  EXPECT_EQ(row(1).text("mExchangeNum"), "-2");
  EXPECT_FALSE(row(1).enabled("mExchange"));
  EXPECT_EQ(row(1).image("mConsumption"), "");
}

TEST_F(LeagueShop, ATableIsReadAgainUntilItHasARowForSomePosition) {
  enterLeague();
  // Writes a table of one row, visits the shop with one good and returns the count shown, which is
  // the last number of the row's third column.
  const auto countWithTable = [this](std::string_view tableRow) {
    setTable("LegionPropsShop.txt", fmt::format("ID\tLevel\tGoodsId\n{}\n", tableRow));
    tap("onLeagueShop");
    listGoods(1);
    const std::string count = row(1).text("mSubNum");
    tap("onBack");
    return count;
  };
  // Row 0 fits no position, so the next visit reads the table again and finds the 5. From then on
  // the table is kept, and the file changed to 6 has no effect.
  EXPECT_EQ(countWithTable("0\t1\t1_1_4"), "");
  EXPECT_EQ(countWithTable("1\t1\t1_1_5"), "5");
  EXPECT_EQ(countWithTable("1\t1\t1_1_6"), "5");
}

TEST_F(LeagueShop, EveryListButTheVeryFirstSlidesIn) {
  enterShop();
  listGoods(1);
  // The exception is for the first list of all, not the first of a visit: the one after the
  // re-entry below slides.
  EXPECT_FALSE(slidesIn("mLeagueShopContent"));
  listTreasures(100);
  EXPECT_TRUE(slidesIn("mLeagueShopContent"));
  tap("onBack");
  tap("onLeagueShop");
  listGoods(1);
  EXPECT_TRUE(slidesIn("mLeagueShopContent"));
}

TEST_F(LeagueShop, AnExchangeGrantsAndAnchorsTheNextListIfThatIsLongEnough) {
  enterShop();
  listGoods(5);
  row(3).tap("onExchange");
  reply(80006, "rewardInfo { leaguePoint: 1100 reward { itemType: 61000 itemId: 10004 count: 20 } }");
  EXPECT_THAT(sent(), ElementsAre("80005 id: 73"));
  close("GoodsShowListPage");
  EXPECT_EQ(text("mBuildValue"), "1100");
  EXPECT_EQ(ownLeague().myContribution, 1100);

  const float height = row(1).container().getContentSize().height;
  const auto rowsBelowTheTop = [&](int count) {
    listGoods(count);
    // The offset places the lower edge of the content in the view, so this counts the rows from
    // the view's top edge to the end of the list. With five goods, 5 means that the list stands at
    // its top, and 3 that rows 1 and 2 are above the edge and the exchanged row 3 comes first.
    return (list().getViewSize().height - list().getContentOffset().y) / height;
  };
  EXPECT_FLOAT_EQ(rowsBelowTheTop(5), 3);
  EXPECT_FLOAT_EQ(rowsBelowTheTop(5), 5) << "an anchor serves one build";
  row(4).press("onExchange");
  // A list of two has no row 4 to stand at, so it starts at its top.
  EXPECT_FLOAT_EQ(rowsBelowTheTop(2), 2);
}

TEST_F(LeagueShop, TheCountDownShowsTheHoursOfItsDayAndFollowsThePhase) {
  enterShop();
  listGoods(2);
  tap("onTreasuresTab");
  EXPECT_THAT(sent(), ElementsAre("80003"));
  EXPECT_TRUE(visible("mTreasuresBG") && !visible("mCommonBG") && selected("mTreasuresTab"));
  EXPECT_THAT(rowKeys(), ElementsAre(1, 2)) << "the goods stay until the reply";
  frames();
  EXPECT_EQ(text("mLeagueShopCD"), "00:00:00");
  // These 90061 seconds are a day, an hour, a minute and a second. The hours are those within the
  // day, so 01 is shown and not 25.
  listTreasures(86400 + 3600 + 61);
  frames();
  EXPECT_EQ(text("mLeagueShopCD"), "01小时01分01秒") << "the day is dropped";
  EXPECT_EQ(text("mLeagueShop"), tr("@LeagueShopCD"));
  frames();
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  // INT_MIN has no positive counterpart in int, so dropping its sign there would overflow.
  // 2147483648 seconds are 24855 days and 11648 seconds, which leaves 3 hours, 14 minutes and 8
  // seconds.
  listTreasures(std::numeric_limits<int>::min());
  frames();
  EXPECT_EQ(text("mLeagueShopCD"), "03小时14分08秒");
  EXPECT_EQ(text("mLeagueShop"), tr("@LowerLeagueShopCD"));
  listTreasures(0);
  frames();
  EXPECT_EQ(text("mLeagueShop") + text("mLeagueShopCD"), tr("@LowerLeagueShopCD") + "00小时00分00秒");
  tap("onBack");
  EXPECT_FALSE(host().timers.hasKey("LeagueShopCoolDownTime"));
  tap("onLeagueShop");
  frames();
  EXPECT_TRUE(visible("mAllCDNode")) << "the tab of the last visit, until the goods come";
  EXPECT_EQ(text("mLeagueShopCD"), "00:00:00");
  listGoods(1);
  EXPECT_FALSE(visible("mAllCDNode")) << "the last reply's tab wins";
}

TEST_F(LeagueShop, ATabIsCurrentAtOnceButTheTabOfTheLastReplyWins) {
  enterShop();
  tap("onTreasuresTab");
  listTreasures(100);
  tap("onCommonTab");
  frames();
  EXPECT_TRUE(visible("mCommonBG") && selected("mCommonTab") && !visible("mAllCDNode"));
  EXPECT_EQ(shownOn(1), "B") << "the treasures stay until the reply";
  tap("onTreasuresTab");
  EXPECT_THAT(sent(), ElementsAre("80003", "80001", "80003"));
  // The replies come in another order than the presses. The reply sets the tab along with the
  // rows, so goods do not end up under the treasures' heading.
  listGoods(2);
  frames();
  EXPECT_TRUE(visible("mCommonBG") && !visible("mAllCDNode")) << "although the treasures were pressed last";
  listTreasures(100);
  frames();
  EXPECT_TRUE(visible("mTreasuresBG") && visible("mAllCDNode"));
}

TEST_F(LeagueShop, ATreasureRowShowsItsOwnStateWhateverItsViewShowedBefore) {
  enterShop();
  std::vector<int> bids(60, -1);
  bids[1] = 260;
  listTreasures(100, bids);
  // Sixty rows share fewer than thirty views, so later rows are drawn in views used before. A node
  // left visible from an earlier row would add a letter in the checks below.
  EXPECT_LT(rowViews(), 30);
  EXPECT_EQ(shownOn(2), "RGH");
  EXPECT_EQ(row(2).text("mMyPriceNum"), "260");
  EXPECT_EQ(row(1).text("mDealPriceNum"), "-1");
  EXPECT_EQ(shownOn(4), "L");
  for (int key = 5; key <= 60; ++key) EXPECT_EQ(shownOn(key), "B") << key;

  listTreasures(0);
  EXPECT_EQ(shownOn(1) + shownOn(2), "DD");
  EXPECT_EQ(row(1).text("mDealPriceNum"), "-1") << "the deal price is the row's bid, none included";
  EXPECT_EQ(row(2).text("mDealPriceNum"), "260");
}

TEST(LeaguePrice, IsDigitsWithASignAndNeverWrapsAround) {
  EXPECT_EQ(readPrice("+007"), 7);
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits; the next number does not fit into 64
  // bits either. Both stop at the limits of int.
  EXPECT_EQ(readPrice("4294967297"), std::numeric_limits<int>::max());
  EXPECT_EQ(readPrice("-99999999999999999999999"), std::numeric_limits<int>::min());
  for (const auto* text : {"-", "1.5", "1e3", "0x10", " 5", "+-5"}) EXPECT_EQ(readPrice(text), std::nullopt) << text;
}

TEST_F(LeagueShop, ABidIsCheckedAndCapped) {
  openPopup(1, "onAuction");
  EXPECT_EQ(text("mNowMyPriceNum"), "300");
  EXPECT_EQ(text("mTitle") + text("mIncrease") + text("mNowMyPrice") + text("mAuctionBtn") + text("mInputNum"),
            tr("@Auction") + tr("@IncreaseAuctionPrice") + tr("@NowMyPriceStr") + tr("@Auction") + "0");
  const struct {
    const char* typed;
    Lines notices;
    Lines sent;
    const char* shown;
  } cases[] = {{"299", {"@IsOvertop"}, {}, "0"},
               {"300", {}, {"80007 id: 91 value: 300"}, "300"},
               {"99999999999", {}, {"80007 id: 91 value: 1200"}, "1200"},
               {"", {"@IsNumber", "@NameHaveForbbidenChar", "@IsOvertop"}, {}, "0"},
               {"外挂", {"@NameHaveForbbidenChar", "@IsOvertop"}, {}, "0"},
               {"3.5", {"@IsNumber", "@IsOvertop"}, {}, "0"},
               {"-5", {"@IsOvertop"}, {}, "0"}};
  for (const auto& one : cases) {
    // With 500 entered first, a refused text is seen to reset the bid to 0 instead of leaving the
    // 500. Confirming then fails, as 0 is below the treasure's 300. A number that is too large is
    // not refused but lowered to the player's contribution of 1200.
    typeInto("onPriceNum", "500");
    typeInto("onPriceNum", one.typed);
    tap("onConfirmation");
    EXPECT_EQ(notices(), one.notices) << one.typed;
    EXPECT_EQ(sent(), one.sent) << one.typed;
    EXPECT_EQ(text("mInputNum"), one.shown) << one.typed;
  }
  typeInto("onPriceNum", "500");
  // The contribution shrinks after 500 was accepted. The cap applies while typing, so the
  // confirmation has to compare again; it refuses and does not send 499.
  player().personalAllianceContribution = 499;
  tap("onConfirmation");
  EXPECT_THAT(notices(), ElementsAre("@ContributeLack"));
}

TEST_F(LeagueShop, ARaiseIsGoodForOnePressAndOnlySuccessCloses) {
  openPopup(2, "onExchange");
  EXPECT_EQ(text("mNowMyPriceNum"), "260");
  EXPECT_EQ(text("mTitle") + text("mIncrease") + text("mNowMyPrice") + text("mAuctionBtn"),
            tr("@MarkUp") + tr("@IncreaseMarkUpPrice") + tr("@NowMyBidPriceStr") + tr("@MarkUp"));
  typeInto("onPriceNum", "1");
  tap("onConfirmation");
  // The first press used the raise up, so this one gives @IsDYNumber and sends nothing. Version 1
  // in the reply is no success: the popup stays and takes another raise.
  tap("onConfirmation");
  reply(80010, "version: 1");
  EXPECT_THAT(sent(), ElementsAre("80009 id: 92 value: 1"));
  EXPECT_THAT(messages(), IsEmpty());
  typeInto("onPriceNum", "99999");
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre("80009 id: 92 value: 1200")) << "all the contribution";
  reply(80010, "version: 0");
  EXPECT_THAT(messages(), ElementsAre("PushPage LeagueShopPage", "PopPage LeagueAuctionPopUpPage"));
  EXPECT_THAT(notices(), ElementsAre("@IsDYNumber", "@AuctionAddSuccess"));
}

TEST_F(LeagueShop, GivingUpAsksFirst) {
  openPopup(2, "onAbandonPat");
  EXPECT_EQ(text("mTitle") + text("mYesTex") + text("mNoTex"),
            tr("@Decision_GiveUpAution") + tr("@YesTex") + tr("@NoTex"));
  tap("onYes");
  EXPECT_THAT(sent(), ElementsAre("80011 id: 92"));
  // Version 3 is no success either, so the question stays open; version 0 closes it and opens the
  // shop anew.
  reply(80012, "version: 3");
  EXPECT_TRUE(isOpen("LeagueShopDecisionPage"));
  reply(80012, "version: 0");
  EXPECT_THAT(messages(), ElementsAre("PushPage LeagueShopPage", "PopPage LeagueShopDecisionPage"));
  EXPECT_THAT(notices(), ElementsAre("@AuctionQiPaiSuccess"));
}

TEST_F(LeagueShop, EitherPopupClosedWithoutAnswerOpensTheShopAnew) {
  for (const auto& [key, button, popup, cancel] : {std::tuple{1, "onAuction", "LeagueAuctionPopUpPage", "onCancel"},
                                                   {2, "onAbandonPat", "LeagueShopDecisionPage", "onNo"},
                                                   {2, "onAbandonPat", "LeagueShopDecisionPage", "onClose"}}) {
    openPopup(key, button);
    tap(cancel);
    EXPECT_THAT(messages(), ElementsAre("PushPage LeagueShopPage", fmt::format("PopPage {}", popup))) << cancel;
    // The shop comes back asking for its goods, although the popup was opened from the treasures.
    EXPECT_THAT(sent(), ElementsAre("80001")) << cancel;
    tap("onBack");
  }
}

TEST_F(LeagueShop, WithoutATreasureThePopupsSendNothing) {
  // No row was pressed, so no treasure was handed over, and both popups take the press without a
  // request or a notice.
  open("LeagueShopDecisionPage");
  tap("onYes");
  open("LeagueAuctionPopUpPage");
  tap("onConfirmation");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(notices(), IsEmpty());
}

// An exchange answered while the shop is away, by each way: the goods and the contribution are the player's by the
// next frame, with no goods popup, and the shop back asks for its list as every entry does.
TEST_F(LeagueShop, AnExchangeAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { tap("onBack"); }, [&] { tap("onLeagueShop"); });
  enterShop();
  tap("onBack");
  int points = 1100;
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    tap("onLeagueShop");
    listGoods(3);
    row(3).tap("onExchange");
    EXPECT_THAT(sent(), Contains("80005 id: 73")) << name;
    // The total grows by one for each way, starting at 1101, so a value left from the round before
    // cannot pass for this one.
    away([&] { reply(80006, fmt::format("rewardInfo {{ leaguePoint: {} }}", ++points)); });
    EXPECT_EQ(ownLeague().myContribution, points) << name;
    EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
    EXPECT_THAT(sent(), Contains(HasSubstr("80001"))) << name;
    tap("onBack");
    sent();
  }
}

}  // namespace
}  // namespace qel::league
