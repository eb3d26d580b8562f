/*
 * Drives two month card pages that share the message numbers 345 to 350: MonthCard2, which asks
 * with adventureId 40, and MonthCard with the server state "old", which asks with 24. On both, 346
 * brings the cards, 347 claims the day's reward and 348 answers it, while 350 reports a purchase.
 * The helpers write pieces of message text that the tests join into one reply. Gold in an answer
 * is the player's new total, not an amount to add.
 */
#include <fmt/core.h>

#include "qel/activities/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

// The cfgIds run against the order, so the two ways of finding a card give different results: a
// held card of 2 means the second entry, cost 50, and not the entry whose cfgId is 2, cost 30.
constexpr auto kCardsOnOffer = R"(
  monthlyCardConfig { cfgId: 2 cost: 30 monthCardProductInfo { goodsId: "small" }
    buyRewards { itemType: 11001 itemId: 1001 count: 300 } dailyRewards { itemType: 61000 itemId: 10001 count: 2 } }
  monthlyCardConfig { cfgId: 1 cost: 50 monthCardProductInfo { goodsId: "large" }
    buyRewards { itemType: 61000 itemId: 10008 count: 3 } dailyRewards { itemType: 61000 itemId: 10002 count: 5 } })";

// The position counts from 1 in the list on offer, and 0 means that no card is held. A todayReward
// of 1 can be claimed and 2 has been claimed. The space at the end lets further fields be
// appended.
std::string heldCard(int position, int todayReward) {
  return fmt::format("monthlyCard {{ currentActiveCfgId: {} leftDays: 12 todayReward: {} }} ", position, todayReward);
}

struct MonthCard2Test : PageTest {
  MonthCard2Test() : PageTest(activities::install) {}

  // Takes both opening requests off the record before it replies, so that a test starts with an
  // empty one.
  void openWith(int position, int todayReward = 0) {
    open("MonthCard2");
    EXPECT_THAT(sent(), ElementsAre("345 adventureId: 40 bNeedUpdate: true version: 1", "87 version: 1"));
    reply(346, heldCard(position, todayReward) + kCardsOnOffer);
  }

  // Leaves the record of sent lines untouched; the caller checks whether the new visit asked
  // again.
  void reopen() {
    close("MonthCard2");
    open("MonthCard2");
  }
};

TEST_F(MonthCard2Test, TheTabDecidesWhatIsShownAndBought) {
  // Without a card the page starts on the second tab, so the first purchase is for "large".
  openWith(0);
  EXPECT_TRUE(selected("mMonthCard2Btn"));
  EXPECT_EQ(text("mMonthCard1TexB"), tr("@MonthCard2Tab", {"30"}));
  EXPECT_EQ(text("mOnceRewardCount1"), "X3");
  EXPECT_EQ(text("mOnceRewardName1"), "招募令");
  EXPECT_EQ(text("mEveryDayRewardCount1"), "5");
  tap("onBuyMonthCard");
  tap("onMonthCard1Btn");
  EXPECT_TRUE(visible("mMonthCard30BG"));
  EXPECT_FALSE(visible("mMonthCard50BG"));
  set("payment", 0);
  // With payment off the purchase is still handed over, and the failure notice follows. The
  // purchase before it gave none.
  tap("onBuyMonthCard");
  EXPECT_THAT(calls(), ElementsAre("buyMonthCard large", "buyMonthCard small"));
  EXPECT_THAT(notices(), ElementsAre("@BuyFailTitle"));

  log();
  // Each press is logged without its slot number, but just one opens an item. The first tab has a
  // single reward on purchase, so its slot 2 has nothing to show.
  for (const auto* slot : {"onRewardQuality1", "onOnceRewardQuality2", "onEveryDayRewardQuality1"}) press(slot);
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10001"));
  EXPECT_THAT(log(), ElementsAre("MonthCard2.onRewardQuality", "MonthCard2.onOnceRewardQuality",
                                 "MonthCard2.onEveryDayRewardQuality"));
}

TEST_F(MonthCard2Test, APurchaseAndAClaimEachOpenThePopup) {
  openWith(0);
  reply(350, heldCard(2, 1) + "buyReward { goldCoins: 5500 }");
  EXPECT_EQ(player().goldcoins, 5500);
  // The price 50 is that of the second entry, found by position.
  EXPECT_EQ(text("mMonthCardBuySuccessTex"), tr("@MonthCardBuySuccessExplainTex2", {"50"}));
  tap("onGo");
  EXPECT_TRUE(visible("mMonthCard50User"));
  EXPECT_EQ(text("mRemainingDays"), "12天");
  press("onBuyMonthCard");
  EXPECT_THAT(notices(), ElementsAre("@MonthCardAlreadyGet"));

  tap("onReceiveBtn");
  EXPECT_THAT(sent(), ElementsAre("347 adventureId: 40"));
  reply(348, heldCard(2, 2) + "userReward { goldCoins: 5600 }");
  // 5600 replaces the 5500 from the purchase; adding them would give 11100.
  EXPECT_EQ(player().goldcoins, 5600);
  EXPECT_EQ(text("mTitle"), tr("@MonthCardRewardTitle"));
  EXPECT_EQ(text("mRewardName1"), "大还丹");
  tap("onConfirmation");
  EXPECT_FALSE(enabled("mReceiveBtn"));
  reopen();
  // Both opening requests go out again: a purchase or claim lifts the throttle that would
  // otherwise keep a reopened page silent.
  EXPECT_EQ(sent().size(), 2);
}

// A card bought and a day's reward claimed while the page is away, by each way, with one visit of the page or two: the
// reward is the player's by the next frame, without the result popup, and the page back asks for the cards again.
TEST_F(MonthCard2Test, APurchaseOrAClaimAnsweredWhileAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("MonthCard2"); },
      [&] { open("MonthCard2"); });
  openWith(2, 1);
  for (const auto& [way, away] : answeredAway(*this, ways)) {
    for (const bool twoVisits : {false, true}) {
      for (const bool claim : {false, true}) {
        const auto name =
            fmt::format("{}, {}, {}", way, twoVisits ? "two visits" : "one", claim ? "claim" : "purchase");
        show("MainPage");
        open("MonthCard2");
        if (twoVisits) open("MonthCard2");
        sent();
        // Cleared in each round, so that the amount checked below can only come from this round's
        // answer.
        player().goldcoins = 0;
        if (claim) tap("onReceiveBtn");
        // A purchase puts no line of its own on the record, only a claim does.
        EXPECT_THAT(sent(), claim ? Lines{"347 adventureId: 40"} : Lines{}) << name;
        away([&] {
          if (claim) reply(348, heldCard(2, 2) + "userReward { goldCoins: 5600 }");
          if (!claim) reply(350, heldCard(2, 1) + "buyReward { goldCoins: 5500 }");
        });
        EXPECT_EQ(player().goldcoins, claim ? 5600 : 5500) << name;
        EXPECT_EQ(pages().back(), "MonthCard2") << name;
        EXPECT_THAT(sent(), ElementsAre("345 adventureId: 40 bNeedUpdate: true version: 1", "87 version: 1")) << name;
        // Makes the day's reward claimable again, since a claim round leaves it at 2.
        reply(346, heldCard(2, 1) + kCardsOnOffer);
      }
    }
  }
}

TEST_F(MonthCard2Test, TheThrottleHoldsWithAndWithoutAReply) {
  open("MonthCard2");
  sent();
  reopen();
  // No reply has come yet, so the page has no card to show, sell or describe, and the presses must
  // do nothing.
  for (const auto* button : {"onMonthCard1Btn", "onBuyMonthCard", "onOnceRewardQuality1"}) press(button);
  EXPECT_FALSE(visible("mMonthCardBuy"));
  EXPECT_THAT(calls(), IsEmpty());

  reply(346, kCardsOnOffer);
  tap("onMonthCard1Btn");
  reopen();
  // The record was last emptied before the first reopening, so this covers both: one with no reply
  // received and one after it.
  EXPECT_THAT(sent(), IsEmpty());
  // X3 belongs to the second tab. The reopened page keeps the cards of the reply but not the tab
  // that was chosen.
  EXPECT_EQ(text("mOnceRewardCount1"), "X3");
}

// Only positions 1 and 2 exist. 7 lies beyond them, and INT_MIN is a value from which an int
// cannot even take one to make an index. The reward is granted all the same, and the popup's price
// stays empty.
TEST_F(MonthCard2Test, AnUnknownCardStillGrantsItsReward) {
  openWith(7);
  EXPECT_TRUE(visible("mMonthCardReceive"));
  reply(350, heldCard(INT_MIN, 1) + "buyReward { goldCoins: 1 }");
  EXPECT_EQ(player().goldcoins, 1);
  EXPECT_EQ(text("mMonthCardBuySuccessTex"), tr("@MonthCardBuySuccessExplainTex2", {""}));
}

// Six daily rewards come, the first for an unknown item, under a cost that is not one of the usual
// 30 and 50. The third slot and the days left must still be filled.
TEST_F(MonthCard2Test, AnUnexpectedPriceOrRewardIsSkipped) {
  open("MonthCard2");
  std::string rewards = "dailyRewards { itemType: 61000 itemId: 1 count: 1 }";
  for (int i = 0; i < 5; ++i) rewards += "dailyRewards { itemType: 11001 itemId: 1001 count: 9 }";
  reply(346, heldCard(1, 0) + "monthlyCardConfig { cost: 98 " + rewards + " }");
  EXPECT_EQ(text("mRewardCount3"), "9");
  EXPECT_EQ(text("mRemainingDays"), "12天");
}

TEST_F(MonthCard2Test, AnUnknownItemDoesNotPassForTheOtherTabsReward) {
  open("MonthCard2");
  // Read before any reply, this is the icon of an empty slot, to compare with later.
  const std::string blank = image("mOnceRewardIcon1");
  reply(346, R"(monthlyCardConfig { buyRewards { itemType: 61000 itemId: 1 count: 7 } }
                monthlyCardConfig { buyRewards { itemType: 61000 itemId: 10008 count: 3 } })");
  EXPECT_NE(image("mOnceRewardIcon1"), blank);
  // The first tab's item is unknown, so the icon and name of the second tab's item must be
  // cleared. The count is still shown.
  tap("onMonthCard1Btn");
  EXPECT_EQ(image("mOnceRewardIcon1"), blank);
  EXPECT_EQ(text("mOnceRewardName1"), "");
  EXPECT_EQ(text("mOnceRewardCount1"), "X7");
}

TEST_F(MonthCard2Test, TheChestTakesATapOnlyWhileItIsNotShaking) {
  openWith(0);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  tap("onclicked");
  tap("onclicked");
  EXPECT_THAT(calls(), ElementsAre("playEffect sound/chest.mp3"));
  wait(2.5);
  tap("onclicked");
  // Reopened right after a tap, the page takes the next one at once, without the wait. That makes
  // two sounds since the last check.
  reopen();
  tap("onclicked");
  EXPECT_EQ(calls().size(), 2);
}

// The surplus of 8 and the count of 100 come back as the days and the gold shown on the page.
std::string olderCard(int id, int status, int canTouch) {
  return fmt::format("monthlyCardStatus {{ id: {} status: {} canTouch: {} surplus: 8 reward {{ count: 100 }} }} ", id,
                     status, canTouch);
}

struct OlderMonthCardTest : PageTest {
  OlderMonthCardTest() : PageTest(activities::install) {
    // The state has to be set before the page opens, as the opening request already differs:
    // bNeedUpdate is a number here and a bool on the newer page.
    setServerState("monthCard", "old");
    open("MonthCard");
    EXPECT_THAT(sent(), ElementsAre("345 adventureId: 24 bNeedUpdate: 1 version: 1"));
  }
};

TEST_F(OlderMonthCardTest, TheLastEntryDecidesTheViewAndTheLastBoughtOneTheClaim) {
  EXPECT_FALSE(visible("mMonthCardNode"));
  press("onGet30MonthCard");
  EXPECT_THAT(sent(), IsEmpty());

  // Card 1 is bought and card 2 is not. The last entry decides, so the claim view stays hidden.
  reply(346, olderCard(1, 1, 1) + olderCard(2, 0, 0));
  EXPECT_FALSE(visible("mReceiveMonthCardNode"));
  tap("onBuy60MonthCard");
  EXPECT_TRUE(isOpen("RechargePage"));
  back();

  reply(350, olderCard(2, 1, 0) + olderCard(2, 1, 5));
  EXPECT_TRUE(visible("mReceive60Node"));
  EXPECT_FALSE(visible("mReceive30Node"));
  EXPECT_FALSE(enabled("mBuy60MonthCard"));
  EXPECT_EQ(text("m60MonthCardDays"), "8");
  EXPECT_EQ(text("m60GoldNum"), "100");

  open("MonthCard");
  // The button for the 30 card claims id 2, because the card last reported as bought decides and
  // not the button.
  press("onGet30MonthCard");
  EXPECT_THAT(sent(), Contains("347 adventureId: 24 id: 2"));
}

TEST_F(OlderMonthCardTest, AClaimReplySetsTheGoldItCarriesWhateverItsStatus) {
  // The cases run in order on one page. Status 3 carries no userDiamond, so the 107 from the case
  // before stays, while status 4 carries an explicit 0, which is set. Status 2 changes the gold
  // but gives no notice and does not show the card.
  const struct {
    const char* fields;
    Lines notices;
    int gold;
  } cases[] = {
      {"status: 2 userDiamond: 7", {}, 7},
      {"status: 1 userDiamond: 107 reward { count: 100 }", {tr("@MonthCardGetSuccess") + "100"}, 107},
      {"status: 3", {tr("@MonthCardGetFailed3")}, 107},
      {"status: 4 userDiamond: 0", {tr("@MonthCardGetFailed4")}, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.fields);
    reply(348, olderCard(1, 1, 0) + each.fields);
    EXPECT_EQ(notices(), each.notices);
    EXPECT_EQ(visible("mReceive30Node"), !each.notices.empty());
    EXPECT_EQ(player().goldcoins, each.gold);
  }
}

// The older page's answers share their numbers with the newer page's: they are the older page's alone, and a frame
// after them changes nothing that the older page set.
TEST_F(OlderMonthCardTest, ItsAnswersAreNotTakenForTheNewerPages) {
  reply(350, olderCard(1, 1, 0));
  reply(348, olderCard(1, 1, 0) + "status: 1 userDiamond: 107 reward { itemId: 3 itemType: 5 count: 100 }");
  EXPECT_EQ(player().goldcoins, 107);
  frames(2);
  EXPECT_EQ(player().goldcoins, 107);
  EXPECT_THAT(calls(), IsEmpty());
}

}  // namespace
}  // namespace qel
