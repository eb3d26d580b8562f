/*
 * Drives the two sale pages, GroupBuyPage and LimitSalePage, which share their messages and differ
 * by adventureId. Entering sends 353, and reply 354 brings the goods and, in a second list, their
 * states. A purchase sends 355, and its reply 356 brings the reward and the new state. The group
 * page buys one unit at once, while the limit sale first opens a picker for the quantity.
 */
#include <fmt/core.h>

#include "qel/shops/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

constexpr auto kSword = "reward { itemType: 51000 itemId: 1100 count: 2 }";

// The page puts the server's count of charging players in place of #v1#, so a count of 12 reads
// "n=12". Doubled braces are fmt's escape for single ones.
std::string saleItem(int id, std::string_view rewards = kSword, int cointype = 1001) {
  return fmt::format(
      R"( items {{ goodsId: {} goodsText: "n=#v1#" cointype: {} fakeCost: 90 realCost: 40 rewardInfos {{ {} }} }})", id,
      cointype, rewards);
}

// A surplus of -1 means no cap. canBuy 2 leaves the button enabled and 0 disables it. After 1 the
// group page reads "@AlreadyBuy", but the limit sale still reads "@Buy".
std::string saleState(int id, int server = -1, int personal = -1, int canBuy = 2) {
  return fmt::format(" infos {{ goodsId: {} serverSurplusTimes: {} personalSurplusTimes: {} canBuy: {} }}", id, server,
                     personal, canBuy);
}

struct SalesTest : PageTest {
  SalesTest() : PageTest(shops::install) {}

  void openWith(std::string_view name, const std::string& fields) {
    open(name);
    // Checking the request also takes it out of the sent list, so later checks start empty.
    EXPECT_THAT(sent(), ElementsAre(fmt::format("353 version: 1 isOnlyUpdate: true adventureId: {}",
                                                name == "GroupBuyPage" ? 15 : 21)));
    reply(354, fields);
  }
};

TEST_F(SalesTest, AGroupBuySellsOneUnit) {
  openWith("GroupBuyPage", "timeString: 'June' serverChargePlayerNum: 12" + saleItem(7) + saleItem(8, kSword, 1002) +
                               saleState(7, 0) + saleState(8, -1, -1, 0));
  // Row keys are positions in the goods list counted from 1, not goods ids: row 1 is goods 7.
  EXPECT_THAT(rowKeys(), ElementsAre(2, 1));
  EXPECT_EQ(text("mCD"), "June");
  EXPECT_EQ(row(1).text("mRechargeMemNum"), "n=12");
  EXPECT_EQ(row(1).text("mPersentPriceNum"), "40");
  EXPECT_EQ(row(1).text("mArticleLimitNum"), tr("@ServerRemainCount", {"0"}));
  EXPECT_FALSE(row(2).visible("mArticleLimitNum"));
  EXPECT_FALSE(row(2).visible("mGoldPicNode"));
  EXPECT_FALSE(row(2).enabled("mBuy"));

  // The server surplus of 0 is shown but does not stop a group purchase.
  row(1).tap("onBuy");
  EXPECT_THAT(sent(), ElementsAre("355 adventureId: 15 goodsId: 7 quantity: 1"));
  reply(356, "serverChargePlayerNum: -1 userReward { goldCoins: 4960 }" + saleState(7, 0, 0, 1));
  back();
  EXPECT_EQ(player().goldcoins, 4960);
  EXPECT_EQ(text("mServerMemNum"), "-1");
  EXPECT_EQ(row(1).text("mBuyTex"), tr("@AlreadyBuy"));
  EXPECT_FALSE(row(2).visible("mRechargeMemNum"));
}

TEST_F(SalesTest, AReplyReplacesTheGoodsUnlessItsListsDiffer) {
  openWith("GroupBuyPage", saleItem(7) + saleItem(8) + saleState(7) + saleState(8));
  tap("onHelp");
  EXPECT_FALSE(isOpen("CommonHelpPage"));
  // One goods with no state is a mismatch in length, so the old two rows stay, yet the help text
  // of the same reply is taken. The bytes after it do not decode and change nothing.
  reply(354, "help: 'a_b'" + saleItem(9));
  replyBytes(354, "\xff");
  EXPECT_THAT(rowKeys(), ElementsAre(2, 1));
  tap("onHelp");
  EXPECT_TRUE(isOpen("CommonHelpPage"));
  back();
  reply(354, saleItem(9) + saleState(9));
  EXPECT_THAT(rowKeys(), ElementsAre(1));

  close("GroupBuyPage");
  openWith("LimitSalePage", saleItem(9));
  EXPECT_THAT(rowKeys(), IsEmpty());
}

TEST_F(SalesTest, AnEmptyValueIsShownButAnAbsentOneIsNot) {
  openWith("GroupBuyPage", "help: '' timeString: 'June' serverChargePlayerNum: 12");
  tap("onHelp");
  EXPECT_TRUE(isOpen("CommonHelpPage"));
  back();
  // A field left out keeps its earlier value, while one sent as empty or 0 replaces it.
  reply(354, "");
  EXPECT_EQ(text("mCD"), "June");
  EXPECT_EQ(text("mServerMemNum"), "12");
  reply(354, "timeString: '' serverChargePlayerNum: 0");
  EXPECT_EQ(text("mCD"), "");
  EXPECT_EQ(text("mServerMemNum"), "0");
}

TEST_F(SalesTest, TheListEndsAtAGoodsWithoutOneReward) {
  // States are matched by goodsId, not by position: goods 7 has none and shows no counts, though
  // three states arrived. Goods 8 has no reward and becomes the last row, so goods 9 is not
  // listed.
  openWith("LimitSalePage", saleItem(7) + saleItem(8, "") + saleItem(9) + saleState(8) + saleState(9) + saleState(10));
  EXPECT_THAT(log(), Contains("reward size is not 1,return error"));
  EXPECT_THAT(rowKeys(), ElementsAre(2, 1));
  EXPECT_FALSE(row(1).visible("mRechargeMemNum") || row(1).visible("mArticleLimitNum") || row(1).enabled("mBuy"));
  EXPECT_FALSE(row(2).visible("mHead"));
  row(2).tap("onBuy");
  row(2).tap("onFace");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "LimitSalePage"));
}

TEST_F(SalesTest, ThePickerStopsAtTheSmallerCap) {
  open("LimitSalePage");
  const struct {
    // The cap is the smaller of the surpluses that are not negative, so 4 and -2 give 4. With both
    // negative the picker stops at 99.
    int server, personal, most;
  } cases[] = {{3, 5, 3}, {-1, 2, 2}, {4, -2, 4}, {-1, -1, 99}, {0, 5, 0}};
  for (const auto& [server, personal, most] : cases) {
    SCOPED_TRACE(most);
    reply(354, saleItem(7) + saleState(7, server, personal));
    // Drops what was sent earlier, so the comparison below sees only this case's purchase.
    sent();
    row(1).tap("onBuy");
    while (canTap("onAddNum")) tap("onAddNum");
    tap("onConfirm");
    EXPECT_EQ(sent(), most == 0 ? Lines{} : Lines{fmt::format("355 adventureId: 21 goodsId: 7 quantity: {}", most)});
  }
  reply(356, "userReward { goldCoins: 12 }" + saleState(7, 0, 0, 1));
  back();
  EXPECT_EQ(text("mGoldNum"), "12");
  EXPECT_EQ(row(1).text("mRechargeMemNum"), "n=0");
  EXPECT_EQ(row(1).text("mBuyTex"), tr("@Buy"));
}

TEST_F(SalesTest, WhateverHappensWhileThePickerIsOpen) {
  openWith("LimitSalePage", saleItem(7) + saleState(7));
  row(1).tap("onBuy");
  // The picker keeps the goods it was opened for: goods 7 is bought although the page now lists
  // goods 8.
  reply(354, saleItem(8) + saleState(8));
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre("355 adventureId: 21 goodsId: 7 quantity: 1"));

  row(1).tap("onBuy");
  set("bag.1.size", 100);
  // The bag filled up after the picker had opened, so the check must run on confirming.
  tap("onConfirm");
  EXPECT_THAT(calls(), Contains("showFull_AndSellPage 1"));
  back();

  set("bag.1.size", 0);
  row(1).tap("onBuy");
  close("LimitSalePage");
  // The picker outlives its page here, and confirming it then sends nothing.
  tap("onConfirm");
  EXPECT_THAT(sent(), IsEmpty());
}

// A purchase answered while either sale's page is away, by each way: the goods are the player's by the next frame,
// with no goods popup, and the page back asks for the sale as every entry does.
TEST_F(SalesTest, APurchaseAnsweredWhileAwayIsKept) {
  for (const std::string_view sale : {"GroupBuyPage", "LimitSalePage"}) {
    const auto ways = waysAway(
        layer(), [&](std::string_view event) { press(event); }, [&] { close(sale); }, [&] { open(sale); });
    // Raised before each reply, so every way expects its own amount, starting at 4961, and a value
    // left from the way before cannot pass.
    int gold = 4960;
    for (const auto& [way, away] : answeredAway(*this, ways)) {
      const auto name = fmt::format("{}, {}", sale, way);
      player().goldcoins = 5000;
      openWith(sale, saleItem(7) + saleState(7));
      row(1).tap("onBuy");
      if (sale == "LimitSalePage") tap("onConfirm");  // Its picker.
      EXPECT_THAT(sent(), ElementsAre(HasSubstr("355"))) << name;
      away([&] { reply(356, fmt::format("userReward {{ goldCoins: {} }}", ++gold) + saleState(7, 0, 0, 1)); });
      EXPECT_EQ(player().goldcoins, gold) << name;
      EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
      EXPECT_THAT(sent(), ElementsAre(HasSubstr("353"))) << name;
      close(sale);
    }
  }
}

}  // namespace
}  // namespace qel
