/*
 * Drives the market's tabbed page and its gift tab, and checks what they show and which calls
 * reach the host. A test opens MarketNavPage, taps tabs or gifts, then compares the recorded
 * calls. Reading the calls empties the record, so each check sees only what came after the one
 * before it.
 */
#include "qel/shops/install.h"
#include "qel/standin/pages/stage.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

struct MarketNavTest : PageTest {
  MarketNavTest() : PageTest(shops::install) {}

  standin::Target tab(int id) { return page("MarketNavPage").row(id, "mNavContent"); }
  standin::Target gifts() { return page("MarketVipGiftPage"); }

  // The blackboard must hold the tab before the page is shown, since entering reads it. The calls
  // made by opening are dropped so that a test compares only its own.
  void openGifts() {
    setBlackBoard("MarketNavPageID", "3");
    show("MarketNavPage");
    calls();
  }

  /// Only the calls to the host's two pages.
  Lines pageCalls() {
    Lines lines = calls();
    std::erase_if(lines, [](const std::string& line) { return line.find("Page.") == std::string::npos; });
    return lines;
  }
};

TEST_F(MarketNavTest, EachTabsPageIsEndedOnce) {
  // Only tab 3 names a qelFile. Tabs 1 and 2 run a page of the host, and tab 9 makes no page call
  // at all.
  setTable("Market.txt", "itemID\tname\tqelFile\n1\ta\t-\n2\tb\t-\n3\tc\tMarketVipGiftPage\n9\td\t-\n");
  show("MarketNavPage");
  tab(1).tap("onFrameButton");
  EXPECT_THAT(pageCalls(), ElementsAre("MarketPage.load", "MarketPage.Enter"));
  EXPECT_EQ(allocationsDuring([&] { frames(5); }), 0);
  tab(2).tap("onFrameButton");
  EXPECT_THAT(pageCalls(),
              ElementsAre("MarketPage.Exit", "MarketPage.unload", "BuyPropsPage.load", "BuyPropsPage.Enter"));
  EXPECT_TRUE(tab(2).selected("mFrameBack"));
  EXPECT_FALSE(tab(1).selected("mFrameBack"));
  tab(9).tap("onFrameButton");
  frames(5);
  tab(3).tap("onFrameButton");
  back();
  EXPECT_THAT(pageCalls(), ElementsAre("BuyPropsPage.Exit", "BuyPropsPage.unload"));
  // The first five frames ran under tab 1. The other five ran under tab 9, after tab 2's page had
  // ended, so a props tick would mean that page was left running.
  EXPECT_EQ(standIn().stage().ptx.market.ticks, 5);
  EXPECT_EQ(standIn().stage().ptx.props.ticks, 0);
}

TEST_F(MarketNavTest, TheRequestedTabServesOneEntering) {
  openGifts();
  EXPECT_TRUE(tab(3).selected("mFrameBack"));
  back();
  show("MarketNavPage");
  EXPECT_TRUE(tab(1).selected("mFrameBack"));
}

TEST_F(MarketNavTest, GiftsAreOfferedByVipLevel) {
  // 30001 has pageID 1 and 30002 a limit of -1, and neither gets a row. 30006 has reached its
  // limit of 1, so its button stays visible but disabled.
  setTable("Tools.txt",
           "itemID\tpageID\tbuyCountLimit\tdisplayPackage\n"
           "30004\t2\t0\t1\n30005\t2\t0\t0\n30006\t2\t1\t0\n31009\t2\t0\t0\n30001\t1\t0\t0\n30002\t2\t-1\t0\n");
  set("vipgift.30006", 1);
  set("rechargenum", 0);
  openGifts();
  EXPECT_TRUE(gifts().visible("m1stPayPic"));
  EXPECT_THAT(gifts().rowKeys(), ElementsAre(30004, 30005, 30006, 31009));
  EXPECT_TRUE(gifts().row(30004).canTap("onBuyItem"));
  EXPECT_FALSE(gifts().row(30005).visible("mBuyButtonNode"));
  EXPECT_TRUE(gifts().row(30006).visible("mBuyButtonNode"));
  EXPECT_FALSE(gifts().row(30006).enabled("mBuyButton"));
  EXPECT_TRUE(gifts().row(31009).canTap("onBuyItem"));
  // displayPackage chooses the info page: 0 for 30005, 1 for 30004.
  gifts().row(30005).tap("onShowPropInfo");
  gifts().row(30004).tap("onShowPropInfo");
  EXPECT_THAT(calls(), ElementsAre("BuyPropsPage.showPropInfoForQel 30005", "showPropInfoPage 30004 1 false"));
}

TEST_F(MarketNavTest, AfterAPurchaseTheListOpensAtTheGiftOnce) {
  openGifts();
  const auto offset = [&] { return gifts().container().getVarScrollView("mPropsContent")->getContentOffset().y; };
  const float top = offset();
  const float rowHeight = gifts().row(30003).container().getContentSize().height;
  gifts().row(30003).tap("onBuyItem");
  EXPECT_THAT(calls(), ElementsAre("setProductID 30003", "setBuyOneOnly true"));
  EXPECT_EQ(host().blackBoard.getVarible("BuyProp_Gift_index"), "4");
  back();

  set("goldcoins", 7);
  // A refresh naming another page is ignored: the text stays at 5000 though the player now has 7.
  post(MsgMainFrameRefreshPage{"MarketPage"});
  EXPECT_EQ(gifts().text("mHaveGoldNum"), "5000");
  post(MsgMainFrameRefreshPage{"MarketVipGiftPage"});
  EXPECT_EQ(gifts().text("mHaveGoldNum"), "7");
  EXPECT_EQ(offset(), top + 2 * rowHeight);
  // The first refresh used up the stored position, so this one returns to the top.
  post(MsgMainFrameRefreshPage{"MarketVipGiftPage"});
  EXPECT_EQ(offset(), top);
}

}  // namespace
}  // namespace qel
