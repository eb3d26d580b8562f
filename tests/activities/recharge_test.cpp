/*
 * Checks the pages that pay out for recharging: two feedback pages whose tiers are judged from a
 * JSON status text, and a single recharge page whose tiers carry their own state. A test opens the
 * activity, plays the info reply and compares the look of the rows, then claims a tier and plays
 * the answer. The first feedback page uses opcodes 251 to 254, the second 233 to 236 and the
 * single recharge page 30501 to 30504. A top-up message reaches only the first of them.
 */
#include <fmt/core.h>

#include "qel/activities/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

constexpr int kFeedback = 192;
constexpr int kFeedbackSingle = 193;
constexpr int kSingleRecharge = 194;

// The tiers come out of order on purpose for these checks: rows are sorted by reward id. The
// conditions 300 and 301 lie on both sides of a sum of 300, and "much" is not a number.
constexpr auto kTiers = R"(timeString: "until Friday" detil: "a_b"
  items { rewardId: 5 rewardText: "five" conditionValue: "301" }
  items { rewardId: 1 rewardText: "one" conditionValue: "100" }
  items { rewardId: 7 rewardText: "seven" conditionValue: "900" }
  items { rewardId: 9 rewardText: "nine" conditionValue: "much" }
  items { rewardId: 3 rewardText: "three" conditionValue: "300"
          rewardInfos { reward { itemType: 61000 itemId: 10001 count: 2 } } })";

struct RechargeTiersTest : PageTest {
  RechargeTiersTest() : PageTest(activities::install) {}

  void info(int opcode, std::string_view status) {
    // Single quotes hold the status, because its JSON is full of double quotes.
    reply(opcode, fmt::format("{} consumeStatus: '{}'", kTiers, status));
  }

  /// What each row shows, from the top: its two marks, and whether its button is open or says "claimed".
  Lines looks() {
    Lines all;
    // Row keys are reward ids on these pages, not positions.
    for (const int key : rowKeys()) {
      auto tier = row(key);
      all.push_back(fmt::format("{}{}{}{}{}", key, tier.visible("mReceiveNode") ? " receive" : "",
                                tier.visible("mReachNode") ? " reach" : "", tier.enabled("getReward") ? " open" : "",
                                tier.text("mGetRewardLable") == tr("@AlreadyGetReward") ? " claimed" : ""));
    }
    return all;
  }
};

TEST_F(RechargeTiersTest, TheStatusTextDecidesEachTier) {
  openActivity(kFeedback);
  EXPECT_THAT(sent(), ElementsAre("251 adventureId: 192 bNeedUpdate: 1 version: 1"));
  // "s" is the sum recharged. Tier 1 needs 100 and is marked 1, so it is reached and claimed. Tier
  // 3 needs exactly 300 and is open, since the text "1" is no claim mark. Tier 5 needs 301 and
  // stays shut. "07" counts as 7, claimed though 900 is not reached. Tier 9 has no readable
  // condition and is not reached.
  info(252, R"({"s":300, "1":1, "3":"1", "5":0, "07":1})");
  EXPECT_EQ(text("mCD"), "until Friday");
  EXPECT_THAT(looks(), ElementsAre("1 receive reach claimed", "3 receive open", "5", "7 reach claimed", "9"));
  EXPECT_EQ(row(3).text("mLevelUpConditionTex1"), "three");

  // A sum given as text counts as none, so tier 3 shuts; the claim mark of tier 1 still holds.
  info(252, R"({"s":"300", "1":1})");
  EXPECT_THAT(looks(), ElementsAre("1 reach claimed", "3", "5", "7", "9"));
  // Broken JSON leaves no sum and no marks, but the tiers stay.
  info(252, "[1");
  EXPECT_THAT(looks(), ElementsAre("1", "3", "5", "7", "9"));
}

TEST_F(RechargeTiersTest, AClaimKeepsTheListInPlaceAndATopUpReturnsItToTheTop) {
  openActivity(kFeedback);
  // The sum of 1 meets the condition of 1 in every tier, so any row can be claimed.
  std::string tiers = R"(consumeStatus: '{"s":1}')";
  for (int id = 1; id <= 10000; ++id) tiers += fmt::format(R"( items {{ rewardId: {} conditionValue: "1" }})", id);
  reply(252, tiers);
  EXPECT_LE(rowViews(), 12);
  frames();
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  const auto& list = *page("RechargeFeedback").container().getVarScrollView("mContentView");
  const Point top = list.getContentOffset();

  sent();
  row(30).tap("getRewardBtn");
  EXPECT_THAT(sent(), ElementsAre("253 version: 1 rewardId: 30"));
  const Point atClaim = list.getContentOffset();
  // This answer carries a status and no tiers, so the page judges the list it already has.
  reply(254, R"(userReward { goldCoins: 5100 } consumeStatus: '{"s":1, "30":1}')");
  EXPECT_EQ(player().goldcoins, 5100);
  EXPECT_EQ(text("mTitle"), tr("@LevelUpRewardRewardTitle"));
  close("GoodsShowListPage");
  EXPECT_EQ(list.getContentOffset(), atClaim);
  EXPECT_FALSE(row(30).enabled("getReward"));

  post(MsgRechargeSuccess{});
  EXPECT_EQ(list.getContentOffset(), top);
  // The top-up moves the list back to its start without asking the server.
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(RechargeTiersTest, TheHelpOutlastsAnExitAndTheTiersDoNot) {
  openActivity(kFeedback);
  tap("onHelp");
  EXPECT_FALSE(isOpen("CommonHelpPage"));
  info(252, R"({"s":0})");
  row(3).tap("onRewardQuality1");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10001"));

  show("MainPage");
  openActivity(kFeedback);
  // The message makes the page draw again, and it still has no tiers to show.
  post(MsgRechargeSuccess{});
  EXPECT_EQ(rowViews(), 0);
  EXPECT_EQ(text("mCD"), "until Friday");
  tap("onHelp");
  EXPECT_TRUE(isOpen("CommonHelpPage"));
}

TEST_F(RechargeTiersTest, TheSecondFeedbackPageHasItsOwnOpcodesAndNoMarks) {
  for (const auto* name : {"Help", "Head", "Tail", "Version"}) set(fmt::format("default.Adventure{}_193", name), "6");
  openActivity(kFeedbackSingle);
  EXPECT_THAT(sent(), ElementsAre("233 adventureId: 193 bNeedUpdate: 0 version: 6"));
  // 252 answers the other feedback page, so nothing appears here.
  info(252, R"({"s":300})");
  EXPECT_EQ(rowViews(), 0);
  info(234, R"({"s":300, "1":1})");
  EXPECT_THAT(looks(), ElementsAre("1 claimed", "3 open", "5", "7", "9"));
  EXPECT_EQ(row(3).text("mLevelUpConditionTex1"), "");

  row(3).tap("getRewardBtn");
  EXPECT_THAT(sent(), ElementsAre("235 version: 1 rewardId: 3"));
  // The sum grows by 1 to 301, which opens tier 5 as well as marking tier 3.
  reply(236, R"(consumeStatus: '{"s":301, "1":1, "3":1}')");
  close("GoodsShowListPage");
  EXPECT_THAT(looks(), ElementsAre("1 claimed", "3 claimed", "5 open", "7", "9"));
}

TEST_F(RechargeTiersTest, OnlyTheFirstFeedbackPageHearsOfATopUp) {
  std::string tiers;
  // Enough tiers to make the list scroll.
  for (int id = 1; id <= 100; ++id) tiers += fmt::format(" items {{ rewardId: {} }}", id);
  const struct {
    int type;
    int info;
    const char* name;
  } pages[] = {{kFeedbackSingle, 234, "RechargeFeedbackSingle"}, {kSingleRecharge, 30502, "SingleRechargePage"}};
  for (const auto& each : pages) {
    SCOPED_TRACE(each.name);
    show("MainPage");
    openActivity(each.type);
    reply(each.info, tiers);
    const auto& list = *page(each.name).container().getVarScrollView("mContentView");
    const Point top = list.getContentOffset();
    scroll(300);
    const Point scrolled = list.getContentOffset();
    // Without a real scroll the comparison below would hold even for a page that jumps to the top.
    ASSERT_NE(scrolled, top);
    post(MsgRechargeSuccess{});
    EXPECT_EQ(list.getContentOffset(), scrolled);
  }
}

TEST_F(RechargeTiersTest, SingleRechargeTiersBringTheirOwnState) {
  openActivity(kSingleRecharge);
  page("SingleRechargePage").press("qelExit");
  // Each entry asks again, even with no reply in between.
  page("SingleRechargePage").press("qelEnter");
  EXPECT_THAT(sent(), ElementsAre("30501 version: 1", "30501 version: 1"));
  reply(30502, R"(items { rewardId: 4 canBuy: 3 } items { rewardId: 2 canBuy: 1 }
                  items { rewardId: 3 canBuy: 2 } items { rewardId: 1 canBuy: 0 })");
  // The state alone decides: 1 is open, 2 is claimed, and 0 and 3 show nothing.
  EXPECT_THAT(looks(), ElementsAre("1", "2 receive open", "3 reach claimed", "4"));

  row(2).tap("getRewardBtn");
  EXPECT_THAT(sent(), ElementsAre("30503 version: 1 rewardId: 2"));
  // The activity info replaces the whole list, so one tier is left of four.
  reply(30504, R"(userReward { goldCoins: 7 } activityInfo { timeString: "soon" items { rewardId: 2 canBuy: 2 } })");
  EXPECT_EQ(player().goldcoins, 7);
  EXPECT_EQ(text("mTitle"), tr("@ReapRewards"));
  close("GoodsShowListPage");
  EXPECT_THAT(looks(), ElementsAre("2 reach claimed"));
  EXPECT_EQ(text("mCD"), "soon");
}

}  // namespace
}  // namespace qel
