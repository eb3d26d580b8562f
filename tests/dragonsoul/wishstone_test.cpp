/*
 * Drives the wishstone page through a scripted host: a test feeds it replies by opcode, works its
 * buttons by name, and then reads the nodes on screen and the requests that left. The fixture
 * opens the page before each test body runs, so the requests of that first entry are already
 * recorded. Reading sent() or calls() also empties the record, which is why some tests read one
 * and drop the result before the step they check. Steps within a test build on each other, since
 * the page keeps its term, its shown orb and its reward states from one reply to the next.
 */
#include <fmt/core.h>

#include "qel/dragonsoul/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

struct WishstoneTest : PageTest {
  WishstoneTest() : PageTest(dragonsoul::install) { open("WishstoneCollected"); }

  /// Seven orbs, those before the current one collected. Orb n's reward state is n - 1.
  void eventState(int current, std::string fields = "") {
    for (int orb = 1; orb <= 7; ++orb) {
      // The award string puts a malformed entry and item 9999 ahead of item 1100, so the reward
      // slots have something to pass over. Doubled braces are fmt's escape for the literal braces
      // of the reply text. With current 3, orb 2 gets credit 200, wishstoneState 2 and rewardState
      // 1.
      fields += fmt::format(
          " wishstone {{ curWishstoneId: {0} curServerCredit: {1} needServerCredit: 400 wishstoneState: {2} "
          "curPlayerCredit: {0} rewardState: {3} luckyPlayerName: 'Lucky{0}' "
          "awardsStr: 'broken,61000_9999_1,51000_1100_1' }}",
          orb, orb * 100, orb < current ? 2 : 1, orb - 1);
    }
    reply(30902, fmt::format("termId: 9 wishstoneId: {} {}", current, fields));
  }

  std::string luckyLine(int orb, std::string_view name) {
    return tr("@WishstoneCollectedLuckyPlayer", {std::to_string(orb)}).append(name);
  }
};

// Before any reply the page asks for term 1; once a reply has named term 9, the next visit asks
// for 9. The count-down likewise runs on across the exit and the new entry.
TEST_F(WishstoneTest, TheTermAndTheCountDownOutliveAVisit) {
  EXPECT_THAT(sent(), ElementsAre("30901 termId: 1", "30905 termId: 1"));
  frames();
  EXPECT_EQ(text("mCD"), tr("@WishstoneCollectedFinished"));
  EXPECT_FALSE(visible("mNodeBottom"));
  eventState(3, "surplusTime: 50");
  EXPECT_TRUE(visible("mNodeBottom"));

  press("qelExit");
  press("qelEnter");
  EXPECT_THAT(sent(), ElementsAre("30901 termId: 9", "30905 termId: 9"));
  frames(2);
  EXPECT_THAT(text("mCD"), HasSubstr(tr("@Second")));
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0U);
  eventState(3);
  EXPECT_TRUE(visible("mStarA3"));
  // One second more than the 50 that the first reply gave; the second reply carried no
  // surplusTime.
  wait(51);
  EXPECT_EQ(text("mCD"), tr("@WishstoneCollectedFinished"));
}

TEST_F(WishstoneTest, AReplyWithoutATermKeepsIt) {
  eventState(3);
  // Empty bytes parse as a message with no field set, so the page must tell an absent term from a
  // given one and keep 9.
  replyBytes(30902, "");
  sent();
  press("qelExit");
  press("qelEnter");
  EXPECT_THAT(sent(), ElementsAre("30901 termId: 9", "30905 termId: 9"));
}

TEST_F(WishstoneTest, TheArrowsTurnTheOrbs) {
  eventState(3);
  EXPECT_TRUE(visible("mBead3") && visible("mStarA3") && visible("mUnfinishedA"));
  EXPECT_EQ(text("mExpNum"), tr("@WishstoneCollectedDegree", {"3"}) + "300/400");
  // Orb 3 has 300 of 400 credits, hence 0.75.
  EXPECT_FLOAT_EQ(node("mExp").getScaleX(), 0.75F);
  EXPECT_THAT(text("mExplainTex"), Not(HasSubstr("Lucky")));

  tap("onLeft");
  // A turn to the left draws the new orb in the C nodes and a turn to the right in the B nodes,
  // while the orb being left stays in A.
  EXPECT_TRUE(visible("mStarC2") && visible("mStarA3"));
  EXPECT_FALSE(visible("mUnfinishedC") || visible("mBead3"));
  EXPECT_EQ(text("mExplainTex"), luckyLine(2, "Lucky2"));
  tap("onLeft");
  // Orb 1 has reward state 0, which hides the claim button, and there is no orb to its left.
  EXPECT_FALSE(enabled("mLeft") || visible("mReceiveReward"));

  // Six presses lead from orb 1 to orb 7; the other three must not run past the end.
  for (int turns = 0; turns < 9; ++turns) press("onRight");
  EXPECT_TRUE(visible("mStarB7") && visible("mStarA6") && visible("mUnfinishedB"));
  EXPECT_FALSE(enabled("mRight"));
  // 700 of 400 credits would be 1.75, so the bar is capped at its full width.
  EXPECT_EQ(node("mExp").getScaleX(), 1);
  // The caption is left from orb 3, whose state is 2: orbs 4 to 7 have states 3 to 6, which do not
  // touch the button.
  EXPECT_EQ(text("mReceiveRewardTex"), tr("@AlreadyGetReward"));
}

TEST_F(WishstoneTest, AFinishedCollectionOpensOnTheFirstOrb) {
  // No orb has the number 8, so all seven count as collected and the page falls back to orb 1.
  eventState(8);
  EXPECT_TRUE(visible("mStarA1") && enabled("mRight"));
  EXPECT_FALSE(visible("mUnfinishedA") || enabled("mLeft"));
  EXPECT_EQ(text("mExplainTex"), luckyLine(1, "Lucky1"));
}

TEST_F(WishstoneTest, AClaimUpdatesItsOwnOrb) {
  eventState(2);
  sent();
  tap("onReceiveReward");
  EXPECT_THAT(sent(), ElementsAre("30907 wishstoneId: 2"));
  // Turning away before the reply arrives shows that the reply is filed by the orb it names, 2,
  // and not by the orb on screen, 1.
  tap("onLeft");
  reply(30908,
        "userReward { goldCoins: 7 } Wishstone { curWishstoneId: 2 rewardState: 2 wishstoneState: 2 "
        "luckyPlayerName: 'Me' }");
  EXPECT_EQ(player().goldcoins, 7);
  EXPECT_EQ(text("mTitle"), tr("@RewardTitle"));
  tap("onClose");
  EXPECT_TRUE(visible("mBead1"));
  tap("onRight");
  EXPECT_FALSE(enabled("mReceiveReward"));
  EXPECT_EQ(text("mExplainTex"), luckyLine(2, "Me"));
  // The last 30902 still names orb 2 as the current one, and the mark stays although the claim's
  // reply gave wishstoneState 2.
  EXPECT_TRUE(visible("mUnfinishedB"));
}

TEST_F(WishstoneTest, ATapOpensTheItemDrawnInTheSlot) {
  eventState(1);
  calls();
  press("onRewardQuality3");
  EXPECT_THAT(calls(), IsEmpty());
  tap("onRewardQuality1");
  // Item 1100 stands third in the award string but is found in slot 1, so a slot's number is not
  // its place in the string.
  EXPECT_THAT(calls(), ElementsAre(HasSubstr("showEquipPage 1100")));
  // The slot is the last character of the event's name.
  page("WishstoneCollected").press("onRewardQuality21");
  EXPECT_THAT(calls(), ElementsAre(HasSubstr("showEquipPage 1100")));
}

TEST_F(WishstoneTest, MissingEventDataIsNotDrawn) {
  tap("onExplain");
  EXPECT_FALSE(isOpen("CommonHelpPage"));
  // The smallest int32, where subtracting one would overflow; the largest follows below, where
  // adding one would.
  reply(30902, "help: 'a_first#second' wishstoneId: -2147483648 wishstone { curServerCredit: 5 }");
  EXPECT_TRUE(visible("mBead1"));
  // The needed credit is absent and reads as 0, so 5 out of 0 must give a full bar and not a
  // division by zero.
  EXPECT_EQ(node("mExp").getScaleX(), 1);
  tap("onRight");
  EXPECT_EQ(text("mExpNum"), "");
  reply(30908, "Wishstone { curWishstoneId: -2147483648 }");
  tap("onClose");
  reply(30902, "wishstoneId: 2147483647");
  EXPECT_EQ(text("mExplainTex"), luckyLine(1, ""));
  // The latest reply had no help text; the one from the first reply is still there to open.
  tap("onExplain");
  EXPECT_TRUE(isOpen("CommonHelpPage"));
}

TEST_F(WishstoneTest, AnUnknownRewardStateLeavesTheClaimButtonAsItWas) {
  const auto expectButton = [this](bool enabledNow, std::string_view caption) {
    EXPECT_TRUE(visible("mReceiveReward") && visible("mReceiveRewardTex"));
    EXPECT_EQ(enabled("mReceiveReward"), enabledNow);
    EXPECT_EQ(text("mReceiveRewardTex"), tr(caption));
  };
  eventState(3);
  tap("onRight");
  expectButton(false, "@AlreadyGetReward");
  tap("onLeft");
  reply(30908, "Wishstone { curWishstoneId: 3 rewardState: 1 }");
  tap("onClose");
  expectButton(true, "@ReceiveReward");
  // Orb 4 has state 3 and now shows an enabled button, where it showed a disabled one before: it
  // takes over whatever orb 3 left.
  tap("onRight");
  expectButton(true, "@ReceiveReward");
}

TEST_F(WishstoneTest, TheExplanationIsWrappedAndTheHelpSplitIntoEntries) {
  reply(30902, "help: 'Title_first_cut#second' wishstoneId: 1");
  std::string explanation = text("mExplainTex");
  EXPECT_THAT(explanation, HasSubstr("\n"));
  // With the breaks taken out the text must equal its source, so wrapping adds line breaks and
  // loses nothing.
  std::erase(explanation, '\n');
  EXPECT_EQ(explanation, tr("@WordColloectActivitiesExplainTex"));
  tap("onExplain");
  // Entries are split at '#'. Of 'Title_first_cut' the part after the first '_' is shown and the
  // rest dropped; 'second' has no '_' and is shown whole.
  EXPECT_EQ(rowAt(0).text("mRefineHelpTex"), "first");
  EXPECT_EQ(rowAt(1).text("mRefineHelpTex"), "second");
}

TEST_F(WishstoneTest, TwelveRanksOpenAtTheTopAndTheTiersKeepTheirOrder) {
  reply(30906,
        "awardItems { itemId: 2 itemText: '2' } awardItems { itemId: 3 itemText: '4-10' } "
        "awardItems { itemId: 1 itemText: '1' }");
  tap("onRanking");
  std::string ranks;
  for (const int rank : {5, 1, 12, 2, 9, 3, 4, 6, 7, 8, 10, 11}) {
    ranks += fmt::format("RankItem {{ rank: {0} playerName: 'P{0}' credit: {1} }} ", rank, 1000 - rank);
  }
  reply(30904, "myRank: 6 " + ranks);
  const ScrollView& list = dynamic_cast<ScrollView&>(node("mRankingConent"));
  // The offset is measured from the bottom, so the top of the list is the view's height less the
  // scaled content's height.
  EXPECT_FLOAT_EQ(list.getContentOffset().y,
                  list.getViewSize().height - list.getContentSize().height * list.getScaleY());
  for (int place = 0; place < 12; ++place) {
    const bool badge = place < 3;
    EXPECT_EQ(rowAt(place).visible("mRanking"), !badge) << place;
    if (badge) {
      EXPECT_TRUE(rowAt(place).visible(fmt::format("mRanking{}", place + 1))) << place;
    } else {
      EXPECT_EQ(rowAt(place).text("mRanking"), std::to_string(place + 1));
    }
    EXPECT_EQ(rowAt(place).text("mPlayName"), fmt::format("P{}", place + 1));
  }
  // The second visit would show a tier list that is reordered each time it is opened.
  for (int visit = 0; visit < 2; ++visit) {
    tap("onRankingsReward");
    EXPECT_TRUE(rowAt(0).visible("mRankingRNum1") && rowAt(1).visible("mRankingRNum2")) << visit;
    EXPECT_EQ(rowAt(2).text("mRankingRNum"), "4-10") << visit;
    tap("onBack");
  }
}

TEST_F(WishstoneTest, TheRankingAndItsTiersReadFromTheBest) {
  eventState(1);
  reply(30906,
        "awardItems { itemId: 3 itemText: '3-9' } awardItems { itemId: 1 itemText: '1' "
        "awardsStr: 'x,61000_10001_1' } awardItems { itemId: 2 itemText: '2.0' }");
  sent();
  tap("onRanking");
  EXPECT_THAT(sent(), ElementsAre("30903 termId: 9"));
  reply(30904, "myTotalCredit: 12 RankItem { rank: 4 playerName: 'D' } RankItem { rank: 1 playerName: 'A' credit: 9 }");
  // The reply has no myRank, which is shown as 0.
  EXPECT_EQ(text("mStateRanking"), "0");
  EXPECT_EQ(rowAt(0).text("mPlayName"), "A");
  EXPECT_TRUE(rowAt(0).visible("mRanking1"));
  EXPECT_FALSE(rowAt(0).visible("mRanking") || rowAt(1).visible("mRanking3"));
  // The row shows the rank from the reply, 4, and not its place in the list, 2; for the same
  // reason it has no third badge.
  EXPECT_EQ(rowAt(1).text("mRanking"), "4");

  tap("onRankingsReward");
  // The tier text '2.0' is read as a number, so it earns the second badge.
  EXPECT_TRUE(rowAt(1).visible("mRankingRNum2"));
  EXPECT_EQ(rowAt(2).text("mRankingRNum"), "3-9");
  rowAt(0).tap("onRewardQuality1");
  EXPECT_THAT(calls(), Contains("showResInfo 61000 10001"));
}

}  // namespace
}  // namespace qel
