/*
 * Drives two shops that sell from numbered slots, MysteryShopPage and BlackMarketPage. Both have
 * an info request, a purchase and a restock, each answered by the message with the next number:
 * 20305 to 20310 for the first and 40301 to 40306 for the second. The mystery shop limits how
 * often it asks and restocks by itself when its timer runs out. The black market has two tabs with
 * their own currencies and must give each restock reply to the tab that asked. Reading the sent
 * requests, calls or messages empties that list, so a bare read before a step discards earlier
 * entries.
 */
#include <fmt/core.h>

#include "qel/shops/common/bag_check.h"
#include "qel/shops/install.h"
#include "qel/standin/scene/containers.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

// isBuy 0 is a slot still for sale, and other values such as 1 or 9 mean bought. The price is not
// in the message: shopItemId finds it in the table.
std::string mysterySlot(int index, int shopItemId, int isBuy = 0, int itemType = 51000, int itemId = 1100) {
  return fmt::format(
      " mysteryInfo {{ index: {} shopItemId: {} isBuy: {} detailItemInfo {{ itemType: {} itemId: {} count: 2 }} }}",
      index, shopItemId, isBuy, itemType, itemId);
}

/// Shop item 1 costs 500 soul jade, 2 costs 80 gold, 3 costs both and 4 nothing.
struct MysteryShopTest : PageTest {
  // Id 1 stands in the table twice. The first row must win, so slot prices read 500 and not 9.
  MysteryShopTest() : PageTest(shops::install) {
    setTable("MysteryShopPage.txt",
             "id\treward\tsoulJade\tgold\n1\t-\t500\t0\n1\t-\t9\t9\n2\t-\t0\t80\n3\t-\t500\t80\n4\t-\t0\t0\n");
  }

  // 3700 seconds is 1 hour, 1 minute and 40 seconds. The request is checked here, so this helper
  // fails if the page is still within its throttle.
  void openWith(const std::string& slots) {
    open("MysteryShopPage");
    EXPECT_THAT(sent(), ElementsAre("20305 version: 1"));
    reply(20306, "leftRefreshTime: 3700 leftVipBuyTimes: 7" + slots);
  }

  void reopen() {
    close("MysteryShopPage");
    open("MysteryShopPage");
  }
};

TEST_F(MysteryShopTest, ShowsTheStockAndSellsASlot) {
  set("tool.10013", 6);
  // The slots arrive out of order and are listed by index from the highest down. The 9 marks slot
  // 5 as bought.
  openWith(mysterySlot(2, 3, 0, 33000, 101) + mysterySlot(1, 1) + mysterySlot(5, 4, 9));
  frames();
  EXPECT_THAT(calls(), Contains("setRedFlagByType 4 0"));
  EXPECT_THAT(rowKeys(), ElementsAre(5, 2, 1));
  EXPECT_NE(text("mCD"), "01:01:40") << "drawn only once the seconds differ from the reply's";
  set("timer.MysteryShopPageRefreshTime", 3699);
  frames();
  EXPECT_EQ(text("mCD"), "01:01:39");
  EXPECT_EQ(text("mGoldNum"), "20");
  EXPECT_EQ(text("mRefreshItemNum"), "6");
  EXPECT_EQ(text("mRefreshNum"), tr("@MysteryShopRefreshNum", {"3", "7"}));
  EXPECT_EQ(row(1).text("mNeedSoulStoneNum"), "500");
  EXPECT_EQ(row(1).text("mItemNum"), "x2");
  EXPECT_FALSE(row(1).visible("mSoulPic"));
  // Shop item 3 costs both currencies: the number and icon show the 80 gold, and mSoulPic is
  // visible as well.
  EXPECT_TRUE(row(2).visible("mSoulPic"));
  EXPECT_EQ(row(2).text("mNeedSoulStoneNum"), "80");
  EXPECT_EQ(row(2).image("mStoneIcon"), "u_CmnGold.png");
  EXPECT_FALSE(row(5).enabled("mReward"));

  row(1).tap("onReward");
  EXPECT_THAT(sent(), ElementsAre("20307 index: 1"));
  // The soulJade of 0 is a new balance, not a missing value, so the text must turn to 0.
  reply(20308, "buyIndex: 1 reward { soulJade: 0 reward { itemType: 51000 itemId: 1100 count: 2 } }");
  EXPECT_TRUE(isOpen("GoodsShowListPage"));
  back();
  EXPECT_EQ(text("mSoulStoneNum"), "0");
  EXPECT_FALSE(row(1).enabled("mReward"));
  // The button is disabled by now. Pressing still delivers the event, and the handler must refuse
  // it by itself.
  row(1).press("onReward");
  EXPECT_THAT(notices(), ElementsAre("@AlreadyExchange"));
}

TEST_F(MysteryShopTest, RefusesWhatThePlayerCannotPayOrHold) {
  openWith(mysterySlot(1, 1) + mysterySlot(3, 3) + mysterySlot(4, 4));
  set("SoulJade", 499);
  set("goldcoins", 79);
  row(1).tap("onReward");
  row(3).tap("onReward");
  EXPECT_THAT(notices(), ElementsAre("@MysteryShopSoulJadeErr"));
  EXPECT_TRUE(isOpen("RechargePage"));
  back();
  set("bag.1.size", 100);
  // Slot 4 costs nothing, so only the full bag can refuse it.
  row(4).tap("onReward");
  EXPECT_THAT(calls(), Contains("showFull_AndSellPage 1"));
  EXPECT_THAT(log(), Contains("the bag's size is full."));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(MysteryShopTest, TheCheckByBagRefusesAtTheCapacity) {
  set("bag.4.size", 99);
  // The check returns 0 while there is room, and the bag type itself once the size reaches 100.
  // Only then does it open the page for selling.
  EXPECT_EQ(shops::checkBagFullByBagType(host(), 4), 0);
  set("bag.4.size", 100);
  EXPECT_EQ(shops::checkBagFullByBagType(host(), 4), 4);
  EXPECT_THAT(calls(), ElementsAre("showFull_AndSellPage 4"));
}

TEST_F(MysteryShopTest, AnInfoReplyAddsSlotsAndARestockReplacesThemAndEndsTheThrottle) {
  openWith(mysterySlot(1, 1));
  // An info reply merges by index, so slot 1 stays beside the new slot 2. The restock reply
  // further down leaves only its own slot 3.
  reply(20306, "leftRefreshTime: 100" + mysterySlot(2, 2));
  reopen();
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(rowKeys(), ElementsAre(2, 1));

  set("goldcoins", 0);
  // Having no gold does not stop a restock asked for by hand, which goes out as type 2. The
  // automatic one is type 1.
  tap("onRefresh");
  EXPECT_THAT(sent(), ElementsAre("20309 version: 1 type: 2"));
  reply(20310, "leftRefreshTime: 100" + mysterySlot(3, 2));
  EXPECT_THAT(rowKeys(), ElementsAre(3));
  reopen();
  EXPECT_THAT(sent(), ElementsAre("20305 version: 1"));
}

TEST_F(MysteryShopTest, TheAutomaticRestockWaitsForAnOutstandingRequestAndGoesOutOnce) {
  openWith(mysterySlot(1, 4));
  row(1).tap("onReward");
  set("timer.MysteryShopPageRefreshTime", 0);
  // The timer is at 0, but the purchase has no answer yet, so none of these frames may send the
  // restock.
  frames(3);
  EXPECT_THAT(sent(), ElementsAre("20307 index: 1"));
  // No slot has index 77. The reply still ends the outstanding request, and the next frames can
  // send the restock.
  reply(20308, "buyIndex: 77");
  frames(3);
  // With this answer in and the timer still at 0, three more frames must not send a second
  // restock.
  reply(20308, "buyIndex: 77");
  frames(3);
  EXPECT_THAT(sent(), ElementsAre("20309 version: 1 type: 1"));
}

TEST_F(MysteryShopTest, LeavingForgetsTheOutstandingRequestAndAPurchaseEndsTheThrottle) {
  openWith(mysterySlot(1, 4));
  row(1).tap("onReward");
  set("timer.MysteryShopPageRefreshTime", 0);
  // Coming back sends no info request because of the throttle. The unanswered purchase no longer
  // holds back the automatic restock, which goes out in the next frame.
  reopen();
  frames();
  EXPECT_THAT(sent(), ElementsAre("20307 index: 1", "20309 version: 1 type: 1"));
  // The late answer to the forgotten purchase still counts: it ends the throttle, so the next
  // entering asks again.
  reply(20308, "buyIndex: 1");
  reopen();
  EXPECT_THAT(sent(), ElementsAre("20305 version: 1"));
}

// A purchase and a restock answered while the page is away, by each way: the goods are the player's by the next frame
// and the slot is bought, with no popup; the page back asks for the stock at once, and shows the restock's; nothing
// counts twice, whether the page is back before the next frame or not.
TEST_F(MysteryShopTest, APurchaseOrRestockAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("MysteryShopPage"); },
      [&] { open("MysteryShopPage"); });
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    show("MainPage");
    set("timer.MysteryShopPageTimer", 0);
    // Both slots are free, so no balance can refuse the purchase. The timer set to 0 just before
    // lifts the throttle, without which openWith would find no request.
    openWith(mysterySlot(1, 4) + mysterySlot(2, 4));
    row(1).tap("onReward");
    // Unlike the automatic restock, this one does not wait for the purchase, so two answers are
    // due while the page is away.
    tap("onRefresh");
    EXPECT_THAT(sent(), ElementsAre("20307 index: 1", "20309 version: 1 type: 2")) << name;
    away([&] {
      reply(20308, "buyIndex: 1 reward { soulJade: 123 }");
      // The restock repeats slot 1 as bought and brings slot 3, the mark that its stock has
      // arrived.
      reply(20310, "leftRefreshTime: 100" + mysterySlot(1, 4, 1) + mysterySlot(3, 4));
    });
    EXPECT_EQ(player().SoulJade, 123) << name;
    EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
    EXPECT_THAT(sent(), ElementsAre("20305 version: 1")) << name;
    reply(20306, "leftRefreshTime: 100" + mysterySlot(1, 4, 1) + mysterySlot(3, 4));
    EXPECT_THAT(rowKeys(), Contains(3)) << name;
    EXPECT_FALSE(row(1).enabled("mReward")) << name;
    // Heard by the page back, a purchase lists its goods once.
    row(3).tap("onReward");
    reply(20308, "buyIndex: 3 reward { soulJade: 120 }");
    frames();
    EXPECT_TRUE(isOpen("GoodsShowListPage")) << name;
    // One step back must uncover the shop. A second popup below would mean the reward had been
    // listed twice.
    back();
    EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
    EXPECT_EQ(player().SoulJade, 120) << name;
    sent();
  }
}

TEST_F(MysteryShopTest, ItsButtonsLeadToTheHostsPages) {
  openWith(mysterySlot(1, 4));
  // With a price of 0 in both currencies, the row shows 0 with the soul jade icon.
  EXPECT_EQ(row(1).text("mNeedSoulStoneNum"), "0");
  EXPECT_EQ(row(1).image("mStoneIcon"), "UI/MainScene/Common/u_CmnSoulJade.png");
  row(1).tap("onFace");
  EXPECT_THAT(calls(), Contains("showResInfo 51000 1100"));
  back();
  tap("onRechargeBtn");
  EXPECT_TRUE(isOpen("RechargePage"));
  back();
  messages();
  tap("onClose");
  EXPECT_THAT(messages(), ElementsAre("PopPage MysteryShopPage"));
  // The close button has just popped the page, so it must be opened again for the next button.
  open("MysteryShopPage");
  tap("onGoDestiny");
  EXPECT_THAT(messages(), Contains("ChangePage RefinePage"));
}

TEST_F(MysteryShopTest, AReusedRowKeepsNothingOfItsLastSlot) {
  // Slot 1 names a shop item missing from the table, and slot 2 has no item details. The slots
  // above them are complete, so a reused view has a name, a picture and a price of 500 to clear.
  std::string slots = mysterySlot(1, 99) + " mysteryInfo { index: 2 shopItemId: 4 }";
  for (int index = 3; index <= 10000; ++index) slots += mysterySlot(index, 1, 1);
  openWith(slots);
  // The row views stay at 12 or fewer for 10000 slots, so scrolling has to reuse them.
  EXPECT_LE(rowViews(), 12);
  frames();
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  for (const int index : {2, 1}) {
    EXPECT_FALSE(row(index).visible("mItemPic"));
    EXPECT_EQ(row(index).text("mMSCItemName") + row(index).text("mNeedSoulStoneNum"), "");
    row(index).tap("onReward");
  }
  // Slot 1 can still be bought without a known price, while slot 2 sends nothing.
  EXPECT_THAT(sent(), ElementsAre("20307 index: 1"));
}

TEST_F(MysteryShopTest, ARowViewWithoutARecordReportsAnError) {
  openWith(mysterySlot(1, 1));
  // The shared pointer keeps the row's view alive after the empty restock has removed its slot, so
  // its event arrives for a slot that no longer exists.
  const auto stale = std::dynamic_pointer_cast<standin::SceneContainer>(row(1).container().shared_from_this());
  reply(20310, "leftRefreshTime: 100");
  stale->send("onReward");
  EXPECT_THAT(notices(), ElementsAre("@ErrorReportCommon"));
}

// isBuy has another meaning here than in mysterySlot: 1 is for sale, while 0 and 2 are not.
// itemStr lists type_id_count entries parted by commas, and only the first one is shown. The list
// name, souls or equip, picks the tab.
std::string marketSlot(std::string_view list, int id, int price = 0, int isBuy = 1) {
  return fmt::format(R"( {}ItemInfo {{ id: {} itemStr: "51000_1100_1,61000_10001_9" isBuy: {} price: {} }})", list, id,
                     isBuy, price);
}

struct BlackMarketTest : PageTest {
  BlackMarketTest() : PageTest(shops::install) {}

  void openWith(const std::string& fields) {
    open("BlackMarketPopup");
    // The popup only leads on to the page, and it is the page that asks for the info.
    tap("onGoBtn");
    EXPECT_THAT(sent(), Contains("40301 version: 1 adventureId: 29"));
    reply(40302, "isEffective: 1 endTime: 900" + fields);
  }

  // Tapping the tab also leaves it selected, so the order of these calls matters to the steps that
  // follow.
  std::vector<int> keysOf(std::string_view tab) {
    tap(tab);
    return rowKeys("mMSContent");
  }
  standin::Target slot(int id) { return row(id, "mMSContent"); }
};

TEST_F(BlackMarketTest, OnlyASlotThatThePlayerCanPayIsEnabled) {
  set("tool.10040", 0);
  // Soul slots are paid in soul jade: 500 is within the balance and 501 is not. Equip slots are
  // paid with tool 10040.
  openWith(marketSlot("souls", 1, 500) + marketSlot("souls", 2, 501) + marketSlot("souls", 3, 0, 2) +
           marketSlot("equip", 4) + marketSlot("equip", 5, 7) + marketSlot("equip", 6, 8));
  EXPECT_EQ(text("mRefreshNum"), tr("@BlackMarketRefreshNum", {"3", "0"}));
  EXPECT_TRUE(slot(1).enabled("mExchange"));
  EXPECT_FALSE(slot(2).enabled("mExchange"));
  EXPECT_EQ(slot(3).text("mExchangeTex"), tr("@BlackMarketAllreadyGet"));
  slot(2).press("onExchange");
  slot(3).press("onExchange");
  tap("onBtnComm");
  slot(4).press("onExchange");
  EXPECT_THAT(notices(), ElementsAre("@MysteryShopSoulJadeErr", "@AlreadyExchange", "@BlackMarketBuyToolNotEnough"));

  set("tool.10040", 7);
  // Leaving the recharge page makes the shop read its balances again. On the equip tab the
  // currency text then shows the 7 tools, so slot 5 at 7 can be paid and slot 6 at 8 cannot.
  post(MsgMainFramePopPage{"RechargePage"});
  EXPECT_EQ(text("mSoulStoneNum"), "7");
  tap("onBtnComm");
  EXPECT_FALSE(slot(6).enabled("mExchange"));
  const Node& currency = *slot(6).container().getVarNode("mStoneIcon");
  // The icon is scaled to a height of about 28, whatever the size of its picture.
  EXPECT_NEAR(currency.getContentSize().height * currency.getScaleY(), 28, 1);
  slot(5).tap("onExchange");
  EXPECT_THAT(sent(), ElementsAre("40303 version: 1 id: 5 adventureId: 29 type: 2"));
}

TEST_F(BlackMarketTest, APurchaseMarksTheTabThatItsReplyNames) {
  // Both tabs hold an id 1, so an id alone does not name a slot.
  openWith(marketSlot("souls", 1) + marketSlot("equip", 1));
  tap("onBtnComm");
  // Type 1 means the soul tab, although the equip tab is open. Type 3 matches neither tab and
  // marks nothing.
  reply(40304, "type: 1 id: 1");
  reply(40304, "type: 3 id: 1");
  back();
  EXPECT_TRUE(selected("mTab2"));
  EXPECT_TRUE(slot(1).enabled("mExchange"));
  tap("onBtnsoul");
  EXPECT_FALSE(slot(1).enabled("mExchange"));
}

// A purchase answered while the page is away, by each way: the goods are the player's by the next frame, with no
// popup, and the page back asks for its slots as every entry does.
TEST_F(BlackMarketTest, APurchaseAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("BlackMarketPage"); },
      [&] { open("BlackMarketPage"); });
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    show("MainPage");
    // Put back for each way, because the reply sets the balance to 995 rather than subtracting the
    // price.
    player().SoulJade = 1000;
    openWith(marketSlot("souls", 1, 5) + marketSlot("souls", 2, 5));
    slot(1).tap("onExchange");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("40303"))) << name;
    away([&] { reply(40304, "type: 1 id: 1 rewardInfo { soulJade: 995 }"); });
    EXPECT_EQ(player().SoulJade, 995) << name;
    EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("40301"))) << name;
    // The server now reports slot 1 with isBuy 0, which disables it. Slot 2 stays for sale for the
    // second purchase.
    reply(40302, "isEffective: 1 endTime: 900" + marketSlot("souls", 1, 5, 0) + marketSlot("souls", 2, 5));
    EXPECT_FALSE(slot(1).enabled("mExchange")) << name;
    // Heard by the page back, a purchase lists its goods once.
    slot(2).tap("onExchange");
    reply(40304, "type: 1 id: 2 rewardInfo { soulJade: 990 }");
    frames();
    EXPECT_TRUE(isOpen("GoodsShowListPage")) << name;
    back();
    EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
    EXPECT_EQ(player().SoulJade, 990) << name;
    sent();
  }
}

TEST_F(BlackMarketTest, EachTabsRefreshCostsMoreThanItsLast) {
  // A refresh costs 100 gold for each one made plus the next: (3 + 1) * 100 is exactly the 400
  // held. For the equip tab, 2147483648 * 100 is 214748364800, which needs 64 bits from the
  // addition on.
  openWith(" soulsCount: 3 equipCount: 2147483647");
  set("goldcoins", 400);
  tap("onRefresh");
  EXPECT_THAT(sent(), ElementsAre("40305 adventureId: 29 type: 1"));
  tap("onBtnComm");
  EXPECT_EQ(text("mDiamondNum"), "214748364800");
  tap("onRefresh");
  EXPECT_THAT(calls(), Contains("Pop_Box NotEnoughGold"));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(BlackMarketTest, ARefreshRestocksTheTabThatAskedForIt) {
  // Each reply carries both lists, but only the tab whose turn it is takes its own. The id shows
  // which reply filled a tab.
  const auto restock = [&](int id) { reply(40306, marketSlot("souls", id) + marketSlot("equip", id)); };
  openWith(marketSlot("souls", 1) + marketSlot("equip", 1));
  tap("onRefresh");
  tap("onBtnComm");
  tap("onRefresh");
  // Two refreshes are waiting, and the soul tab asked first. The equip tab is the one shown and
  // must keep slot 1.
  restock(2);
  EXPECT_TRUE(selected("mTab2"));
  EXPECT_THAT(rowKeys("mMSContent"), ElementsAre(1));
  EXPECT_THAT(keysOf("onBtnsoul"), ElementsAre(2));
  restock(3);
  EXPECT_THAT(keysOf("onBtnComm"), ElementsAre(3));

  // A failed refresh does not claim the reply to the next one.
  tap("onRefresh");
  // This fails the equip tab's refresh, so the next reply belongs to the soul tab, which asks
  // after it.
  fail(Failure::Timeout);
  EXPECT_THAT(keysOf("onBtnsoul"), ElementsAre(2));
  tap("onRefresh");
  restock(4);
  EXPECT_THAT(rowKeys("mMSContent"), ElementsAre(4));

  // Without a next one it keeps its own late reply. One that nobody asked for goes to the tab shown.
  tap("onRefresh");
  fail(Failure::Timeout);
  tap("onBtnComm");
  // The soul tab's refresh has failed and none followed, so this late reply is still its own, even
  // with the equip tab shown. The reply after it has no asker and goes to the shown tab.
  restock(5);
  EXPECT_THAT(rowKeys("mMSContent"), ElementsAre(3));
  restock(6);
  EXPECT_THAT(rowKeys("mMSContent"), ElementsAre(6));
  EXPECT_THAT(keysOf("onBtnsoul"), ElementsAre(5));
}

// A purchase's or the info's failure is not a refresh's, and sets none aside.
TEST_F(BlackMarketTest, OnlyARefreshsOwnFailureSetsItAside) {
  const auto restock = [&](int id) { reply(40306, marketSlot("souls", id) + marketSlot("equip", id)); };
  openWith(marketSlot("souls", 1) + marketSlot("equip", 1));
  tap("onRefresh");
  tap("onBtnComm");
  tap("onRefresh");
  // Both refreshes are still waiting. If either of these failures counted as a refresh's, the
  // replies below would reach the wrong tabs.
  for (const int other : {40303, 40301}) fail(Failure::Timeout, other);
  restock(2);
  restock(3);
  EXPECT_THAT(keysOf("onBtnsoul"), ElementsAre(2));
  EXPECT_THAT(keysOf("onBtnComm"), ElementsAre(3));
}

// A refresh's reply that does not decode fails that refresh, also just after another request's failure, which the
// host named.
TEST_F(BlackMarketTest, ARefreshsUndecodableReplyIsItsOwnFailure) {
  openWith(marketSlot("souls", 1) + marketSlot("equip", 1));
  tap("onRefresh");
  fail(Failure::Timeout, 40303);
  // The soul tab's refresh ends here, and the failure named just before must not be taken for the
  // cause. The soul tab keeps slot 1, and the next reply is the equip tab's.
  replyBytes(40306, "\xff");
  tap("onBtnComm");
  tap("onRefresh");
  reply(40306, marketSlot("souls", 3) + marketSlot("equip", 3));
  EXPECT_THAT(keysOf("onBtnsoul"), ElementsAre(1));
  EXPECT_THAT(keysOf("onBtnComm"), ElementsAre(3));
}

TEST_F(BlackMarketTest, EveryEnteringAsksAndEveryInfoShowsTheSoulTab) {
  openWith(marketSlot("souls", 1) + marketSlot("equip", 2));
  tap("onBtnComm");
  // An info reply selects the soul tab even while the equip tab is open.
  reply(40302, "isEffective: 1" + marketSlot("souls", 3) + marketSlot("equip", 4));
  EXPECT_TRUE(selected("mTab1") && !selected("mTab2"));
  EXPECT_THAT(rowKeys("mMSContent"), ElementsAre(3));
  close("BlackMarketPage");
  open("BlackMarketPage");
  // There is no throttle here, unlike in the mystery shop.
  EXPECT_THAT(sent(), ElementsAre("40301 version: 1 adventureId: 29"));
}

TEST_F(BlackMarketTest, AGoodsWithoutAWellFormedFirstEntryIsNeitherShownNorSold) {
  openWith(marketSlot("souls", 1, 5));
  EXPECT_EQ(slot(1).text("mName"), "青霜剑");
  // The first entry's type is not a number. The good second entry must not take its place: the row
  // stays, blank and without effect. The slot shown before gives the view something to clear.
  reply(40302, R"(isEffective: 1 soulsItemInfo { id: 1 itemStr: "x_1100_1,51000_1101_1" isBuy: 1 price: 5 })");
  EXPECT_FALSE(slot(1).visible("mItemPic"));
  EXPECT_EQ(slot(1).text("mName") + slot(1).text("mNeedSoulStoneNum") + slot(1).text("mItemNum"), "");
  calls();
  slot(1).tap("onExchange");
  slot(1).tap("onFace");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(BlackMarketTest, TheActivityStaysWhileARequestIsOutstanding) {
  openWith(marketSlot("souls", 1));
  reply(40302, "isEffective: 1 endTime: 2");
  messages();
  tap("onRefresh");
  // The time of 2 seconds runs out during this wait, but the unanswered refresh holds the removal
  // back.
  wait(4);
  EXPECT_THAT(messages(), IsEmpty());
  // Even an empty reply ends the request, and the next frame removes the activity.
  reply(40306, "");
  frames();
  EXPECT_THAT(messages(), ElementsAre("AdventureRemoveItem 29"));
}

TEST_F(BlackMarketTest, TheActivityEndsWithItsTimeOrWhenTheServerSaysSo) {
  open("BlackMarketPage");
  reply(40302, "isEffective: 1 endTime: 2" + marketSlot("souls", 1));
  sent();
  messages();
  wait(4);
  EXPECT_THAT(messages(), ElementsAre("AdventureRemoveItem 29"));
  // isEffective 0 ends the activity at once, although 50 seconds are left. The reply has no slots,
  // and the row already shown stays.
  reply(40302, "isEffective: 0 endTime: 50");
  EXPECT_THAT(messages(), ElementsAre("AdventureRemoveItem 29"));
  EXPECT_THAT(rowKeys(), ElementsAre(1));
  EXPECT_THAT(sent(), IsEmpty());
}

}  // namespace
}  // namespace qel
