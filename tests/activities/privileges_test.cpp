/*
 * Opens the service privilege page, plays server replies to it, and checks the requests it sends
 * and the rows, captions and gold that follow. The fixture's constructor opens the page and takes
 * its first request off the record, so a test body starts with nothing sent. In these tests an
 * answer's opcode is one above its request's: 50201 is answered by 50202, a claim by 50203 and
 * then 50204. Claims may overlap, so several tests depend on the order in which answers arrive.
 */
#include <fmt/core.h>

#include "qel/activities/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

struct PrivilegesTest : PageTest {
  PrivilegesTest() : PageTest(activities::install) {
    open("OpenServicePrivilegePage");
    EXPECT_THAT(sent(), ElementsAre("50201 version: 1"));
  }

  // Leaves two claims on their way, row 1's before row 2's. State 2 is the claimable one, so both
  // buttons accept the tap.
  void claimBothRows() {
    reply(50202, "giftItemInfo { canGetReward: 2 } giftItemInfo { canGetReward: 2 }");
    row(1).tap("onAdvBtn");
    row(2).tap("onAdvBtn");
  }

  // The answer names no row, so the page itself has to match it to a claim. Going back afterwards
  // returns to the rows before the next answer.
  void answer(int state) {
    reply(50204, fmt::format("itemInfo {{ canGetReward: {} }}", state));
    back();
  }

  /// What a row shows once it has scrolled out of sight and back.
  std::string storedCaption(int key) {
    // The event makes the row draw from its stored record, so the caption proves that the record
    // changed and not just the view.
    row(key).press("qelRefreshItemView");
    return row(key).text("mBtnTex");
  }
};

TEST_F(PrivilegesTest, EachTabAsksShowsAndClaimsThroughItsOwnMessages) {
  const struct {
    const char* selector;
    int info, claim;
    // The digits in first and second end the key of the condition text: first for an entry without
    // figures, second for one with them. On the third tab a second figure moves the text from 3 to
    // 5.
    const char *headline, *list, *figures, *first, *second, *idField;
  } tabs[] = {
      {"onNewServerGift", 50201, 50203, "rechargeGold", "giftItemInfo", "needCostGold: 5", "1", "1", "giftItemId"},
      {"onDailyGift", 50213, 50215, "serilRechargeDays", "dailyGiftItem", "needSum: 5", "2", "2", "itemId"},
      {"on1stChargeGP", 50205, 50207, "groupPurchaseNum", "groupPurchaseItem", "needSum: 5 needAmontSum: 6", "3", "5",
       "itemId"},
      {"onMonCardPref", 50217, 50211, "monthlyCardRechargeNum", "monthlyCardPrivilegeItem",
       "needSum: 5 monthlyCardType: 6", "6", "4", "itemId"}};
  int number = 0;
  for (const auto& tab : tabs) {
    SCOPED_TRACE(++number);
    tap(tab.selector);
    EXPECT_THAT(sent(), ElementsAre(fmt::format("{} version: 1", tab.info)));
    // For the first tab this gives "rechargeGold: 42 giftItemInfo {} giftItemInfo { id: 9
    // canGetReward: 2 needCostGold: 5 }": row 1 is all defaults, row 2 is claimable.
    reply(tab.info + 1,
          fmt::format("{0}: 42 {1} {{}} {1} {{ id: 9 canGetReward: 2 {2} }}", tab.headline, tab.list, tab.figures));
    EXPECT_TRUE(selected(fmt::format("mTab_{}", number)));
    EXPECT_EQ(text("mRechargeGold"), "42");
    EXPECT_EQ(text("mExplainTex"), tr(fmt::format("@NewServiceTex{}", number)));
    EXPECT_EQ(row(1).text("mContentTitle"), tr(fmt::format("@NewServiceContentTex{}", tab.first), {"0"}));
    EXPECT_EQ(row(2).text("mContentTitle"), tr(fmt::format("@NewServiceContentTex{}", tab.second), {"5", "6"}));
    EXPECT_FALSE(row(1).enabled("mAdvBtn"));

    row(2).tap("onAdvBtn");
    // The claim carries the row's position, 2, and not the entry's id, 9.
    EXPECT_THAT(sent(), ElementsAre(fmt::format("{} {}: 2", tab.claim, tab.idField)));
    EXPECT_FALSE(row(2).enabled("mAdvBtn"));
    reply(tab.claim + 1, fmt::format("rewards {{ goldCoins: {} }} itemInfo {{ canGetReward: 3 }}", number));
    // The reward holds a total, not an amount to add: after the second tab the gold is 2, where
    // adding would give 3.
    EXPECT_EQ(player().goldcoins, number);
    back();
    EXPECT_EQ(storedCaption(2), tr("@AlreadyGetReward"));
  }
}

TEST_F(PrivilegesTest, AConditionOfOneFigureFillsOnePlaceholder) {
  setText("@NewServiceContentTex3", "#v1# #v2#");
  // A second figure of 0 counts as absent, so its placeholder stays as written instead of turning
  // into "0".
  reply(50206, "groupPurchaseItem { needSum: 5 needAmontSum: 0 }");
  EXPECT_EQ(row(1).text("mContentTitle"), "5 #v2#");
}

TEST_F(PrivilegesTest, EachRewardHasTheSlotOfItsPlace) {
  reply(50202, R"(giftItemInfo { rewardInfos { reward { itemType: 61000 itemId: 9999 count: 1 }
                                               reward { itemType: 61000 itemId: 10001 count: 7 } } })");
  // The first reward draws nothing, yet the second keeps slot 2 and does not move up.
  EXPECT_FALSE(row(1).visible("mRewardNode1"));
  EXPECT_FALSE(row(1).visible("mRewardNode3"));
  EXPECT_EQ(row(1).text("mRewardCount2"), "7");
  row(1).press("onRewardQuality3");
  row(1).tap("onRewardQuality2");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10001"));
}

TEST_F(PrivilegesTest, RepliesAnswerTheClaimsInOrder) {
  claimBothRows();
  answer(3);
  answer(2);
  EXPECT_TRUE(row(2).enabled("mAdvBtn"));
  EXPECT_EQ(row(2).text("mBtnTex"), tr("@Receive"));
  EXPECT_EQ(storedCaption(1), tr("@AlreadyGetReward"));
}

// A claim's failure is that of the oldest claim on its way, and another request's failure is none of theirs.
TEST_F(PrivilegesTest, AClaimsFailureRestoresItsRowAndForgetsItsClaim) {
  claimBothRows();
  // 50201 is the page's own request, so both claims stay pending.
  fail(Failure::Timeout, 50201);
  for (const int key : {1, 2}) EXPECT_FALSE(row(key).enabled("mAdvBtn"));
  fail(Failure::Timeout, 50203);
  EXPECT_TRUE(row(1).enabled("mAdvBtn"));
  EXPECT_FALSE(row(2).enabled("mAdvBtn"));
  // Row 1's claim has left the queue, so this answer belongs to row 2.
  answer(3);
  EXPECT_EQ(storedCaption(1), tr("@Receive"));
  EXPECT_EQ(storedCaption(2), tr("@AlreadyGetReward"));
}

TEST_F(PrivilegesTest, AReplyForNoRowStillGrantsItsReward) {
  reply(50216, "rewards { goldCoins: 1 } itemInfo { canGetReward: 2 }");
  EXPECT_EQ(player().goldcoins, 1);
}

TEST_F(PrivilegesTest, TheTimeIsDrawnAsItFallsAndAtOnceForAnEndedTab) {
  reply(50202, "activitySurplusTime: 30");
  // The reply itself draws no time; the text appears when the count first falls.
  EXPECT_EQ(text("mCD"), "");
  wait(1.2);
  EXPECT_THAT(text("mCD"), testing::AnyOf("29" + tr("@Second"), "28" + tr("@Second")));
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  // A time below zero is drawn as 0.
  reply(50214, "activitySurplusTime: -5");
  wait(2);
  EXPECT_EQ(text("mCD"), "0" + tr("@Second"));
}

TEST_F(PrivilegesTest, AReopenedPageAsksForTabOneAndCountsDownTheTabLeftUntilItsReply) {
  // Opcode 50206 fills the third tab, so the claim goes out as 50207. The reopened page keeps
  // counting these 100 seconds, shown as 1 minute 39 or 38, until the first tab's reply.
  reply(50206, "activitySurplusTime: 100 groupPurchaseItem { canGetReward: 2 }");
  row(1).tap("onAdvBtn");
  close("OpenServicePrivilegePage");
  open("OpenServicePrivilegePage");
  EXPECT_THAT(sent(), ElementsAre("50207 itemId: 1", "50201 version: 1"));
  wait(1.2);
  EXPECT_THAT(text("mCD"),
              testing::AnyOf("1" + tr("@Minute") + "39" + tr("@Second"), "1" + tr("@Minute") + "38" + tr("@Second")));
  reply(50202, "activitySurplusTime: 30");
  EXPECT_TRUE(selected("mTab_1"));
}

}  // namespace
}  // namespace qel
