/*
 * Checks the page that feeds chosen souls to a target soul, and the popup that picks them by
 * quality. A test opens the page for a target, toggles cells, and then presses the upgrade button
 * to see which ids go out and in what order. The selection outlives a plain close of the page,
 * while the souls sent leave the store once the reply or the host's refresh ends the wait. Numbers
 * passed to toggle are cell positions, whereas those passed to expectRequest are soul ids.
 */
#include <limits>

#include "tests/dragonsoul/soul_test.h"

namespace qel {
namespace {

/// Soul 1 is upgraded. The cells show, in order, the souls 5 and 4 (C), 6 (B), 3 (A) and 7 (S); soul 2 is worn.
struct SoulUpgradeTest : SoulTest {
  SoulUpgradeTest() {
    hold(1, 1, 1, 10);
    hold(2, 4);
    wear(2, 0);
    hold(3, 2);
    hold(4, 4, 3, 7);
    hold(5, 4);
    hold(6, 3);
    hold(7, 1);
  }

  // Runs frames after opening, because the experience preview is drawn by a frame and not by the
  // opening itself.
  void upgrade(int id) {
    setBlackBoard("DragonSoulUpGradeId", std::to_string(id));
    open("DragonSoulUpgrade");
    frames();
  }

  void toggle(std::initializer_list<int> cells) {
    for (const int cell : cells) row(cell).tap("onDragonSoulContent");
    frames();
  }

  void batch(std::initializer_list<const char*> buttons) {
    tap("onBatchChoice");
    for (const char* button : buttons) tap(button);
    frames();
  }

  /// What the upgrade button would have swallowed.
  void expectRequest(int target, std::initializer_list<int> swallowed) {
    std::string request = fmt::format("50105 dragonSoulId: {}", target);
    for (const int id : swallowed) request += fmt::format(" swallowDragonSoulId: {}", id);
    tap("onRankingsReward");
    EXPECT_EQ(sent(), swallowed.size() > 0 ? Lines{request} : Lines{});
  }
};

// The page pushed over itself for another soul makes the one below leave as it loads: each upgrades the soul handed
// to it, on top and when uncovered.
TEST_F(SoulUpgradeTest, ThePageOverItselfAndTheOneBelowEachUpgradeTheirOwnSoul) {
  setBlackBoard("DragonSoulUpGradeId", "1");
  show("DragonSoulUpgrade");
  frames();
  upgrade(4);
  EXPECT_EQ(text("mLevel"), "3");
  back();
  frames();
  EXPECT_EQ(text("mLevel"), "1");
  toggle({1});
  expectRequest(1, {5});
}

// Open once, the page reads its soul at every refresh.
TEST_F(SoulUpgradeTest, EachRefreshReadsTheSoulToUpgrade) {
  upgrade(1);
  EXPECT_EQ(text("mLevel"), "1");
  setBlackBoard("DragonSoulUpGradeId", "4");
  tap("onAllCancel");
  frames();
  EXPECT_EQ(text("mLevel"), "3");
  toggle({1});
  expectRequest(4, {5});
}

TEST_F(SoulUpgradeTest, TheChosenSoulsAreSwallowed) {
  upgrade(1);
  EXPECT_THAT(column("mItemName"), ElementsAre("C-soul", "C-soul", "B-soul", "A-soul", "S-soul"));
  expectRequest(1, {});
  // Cells 4, 3, 1 and 2 are souls 3, 6, 5 and 4; the second press on cell 3 takes soul 6 out
  // again.
  toggle({4, 3, 1, 2, 3});
  EXPECT_TRUE(row(4).visible("mSelectSprite"));
  EXPECT_FALSE(row(3).visible("mSelectSprite"));
  expectRequest(1, {3, 5, 4});
  // Soul 6 is chosen after the request has gone, so it is not swallowed, but the reply clears it
  // from the selection.
  toggle({3});
  reply(50106, "dragonSoul { id: 1 level: 3 exp: 207 }");
  frames();
  EXPECT_EQ(held(), "1_2_6_7");
  EXPECT_EQ(text("mLevel"), "3");
  // The attack attribute starts at 40 and grows by 10 a level, which gives 60 at level 3.
  EXPECT_EQ(text("mAttributeNum1"), "60");
  EXPECT_EQ(text("mExp"), "207/300");
  expectRequest(1, {});
}

// The host takes the reply, and its refresh ends the wait: bytes that the host cannot read leave the souls sent to
// be swallowed, which its refresh then removes.
TEST_F(SoulUpgradeTest, TheRefreshSwallowsTheSoulsSentWhateverTheReplysBytes) {
  upgrade(1);
  toggle({4});
  expectRequest(1, {3});
  replyBytes(50106, "\xff");
  frames();
  // The unreadable reply by itself removes nothing; soul 3 goes at the refresh.
  EXPECT_EQ(held(), "1_2_3_4_5_6_7");
  post(MsgMainFrameRefreshPage{"DragonSoulUpgrade"});
  frames();
  EXPECT_EQ(held(), "1_2_4_5_6_7");
  EXPECT_THAT(column("mItemName"), ElementsAre("C-soul", "C-soul", "B-soul", "S-soul"));
  expectRequest(1, {});
}

TEST_F(SoulUpgradeTest, ThePreviewWalksTheLevels) {
  const struct {
    int cell;
    const char* exp;
    float fill;
    const char* levels;
    const char* attack;
  } cases[] = {{1, "30/100", 0.3F, nullptr, nullptr},
               {4, "160/100", 1, "+1", "+10"},
               {2, "337/100", 1, "+2", "+20"},
               {5, "5010/100", 1, "+3", "+30"}};
  upgrade(1);
  for (const auto& each : cases) {
    toggle({each.cell});
    EXPECT_EQ(text("mExp"), each.exp);
    EXPECT_EQ(color("mExp"), (Color3B{0, 150, 0}));
    EXPECT_FLOAT_EQ(node("mExpBar").getScaleX(), each.fill);
    EXPECT_EQ(visible("mAddlevel") ? text("mAddlevel") : "", each.levels ? each.levels : "");
    EXPECT_EQ(visible("mAddAttributeNum1") ? text("mAddAttributeNum1") : "", each.attack ? each.attack : "");
    // The second attribute has no growth entry, so it never gets an added amount here.
    EXPECT_FALSE(visible("mAddAttributeNum2"));
    EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0U);
    toggle({each.cell});
  }
  EXPECT_EQ(text("mExp"), "10/100");
  EXPECT_EQ(color("mExp"), Color3B{});
  EXPECT_FALSE(visible("mAddlevel") || visible("mAddAttributeNum1"));
}

TEST_F(SoulUpgradeTest, TheBarShowsTheTargetsShareWithinItsFrame) {
  // Soul 1 is at level 1, which needs 100; a host may reckon the share otherwise. The bar is drawn on opening, before
  // the preview's first frame.
  constexpr float kNoShare = -2;
  const struct {
    int exp;
    // The fill is kept between 0 and 1: a negative share or NaN gives 0, and infinity gives 1.
    // With no exp the bar is empty even if the host reports a share of 0.5.
    float share, fill;
  } cases[] = {{0, kNoShare, 0},
               {30, kNoShare, 0.3F},
               {150, kNoShare, 1},
               {0, 0.5F, 0},
               {30, -0.5F, 0},
               {30, std::numeric_limits<float>::quiet_NaN(), 0},
               {30, std::numeric_limits<float>::infinity(), 1}};
  for (const auto& [exp, share, fill] : cases) {
    hold(1, 1, 1, exp);
    auto& shares = standIn().services().dragonSouls.shares;
    shares.clear();
    if (share != kNoShare) shares[1] = share;
    setBlackBoard("DragonSoulUpGradeId", "1");
    open("DragonSoulUpgrade");
    EXPECT_EQ(text("mExp"), fmt::format("{}/100", exp));
    EXPECT_FLOAT_EQ(node("mExpBar").getScaleX(), fill) << exp << " " << share;
    close("DragonSoulUpgrade");
  }
}

TEST_F(SoulUpgradeTest, ExtremeSoulsAndMissingTargetsAreHarmless) {
  open("DragonSoulUpgrade");
  frames();
  EXPECT_THAT(rowKeys(), IsEmpty());
  hold(1, 1, 2147483647, 2147483647);
  hold(5, 4, 2147483647, 2147483647);
  upgrade(1);
  toggle({2});
  // The sum is 2147483647 twice, plus 20, plus 1000 for levels 1 to 4, as the walk ends at the top
  // level, 5. It does not fit in 32 bits. The dashes stand where there is no next level.
  EXPECT_EQ(text("mExp"), "4294968314/---");
  EXPECT_FALSE(visible("mAddlevel") || visible("mAddAttributeNum1"));
}

TEST_F(SoulUpgradeTest, ARefreshRemovesOnlyWhatARequestUnderWayHasSent) {
  upgrade(1);
  toggle({1});
  post(MsgMainFrameRefreshPage{"Any"});
  expectRequest(1, {5});
  // The timeout ends the wait but keeps the selection, so the next refresh removes nothing and
  // soul 5 can be sent again.
  fail(Failure::Timeout);
  post(MsgMainFrameRefreshPage{"Any"});
  expectRequest(1, {5});
  press("qelExit");
  press("qelEnter");
  post(MsgMainFrameRefreshPage{"Any"});
  EXPECT_EQ(held(), "1_2_3_4_5_6_7");
}

TEST_F(SoulUpgradeTest, AnotherRequestsFailureLeavesWhatTheUpgradeSwallows) {
  upgrade(1);
  toggle({1});
  post(MsgMainFrameRefreshPage{"Any"});
  expectRequest(1, {5});
  // This failure names a different request, so the upgrade is still waiting and the refresh
  // removes soul 5.
  fail(Failure::Timeout, 50115);
  post(MsgMainFrameRefreshPage{"Any"});
  EXPECT_EQ(held(), "1_2_3_4_6_7");
}

TEST_F(SoulUpgradeTest, AnOldSelectionLosesTheNewTargetAndWornSouls) {
  upgrade(1);
  toggle({4, 1, 2, 3});
  close("DragonSoulUpgrade");
  wear(4, 1);
  upgrade(5);
  // Of the old selection 3, 5, 4, 6, soul 5 is now the target and soul 4 is worn, so both drop
  // out. Leaving by the back button then empties the selection, which a plain close did not.
  expectRequest(5, {3, 6});
  tap("onBackBtn");
  upgrade(5);
  expectRequest(5, {});
}

TEST_F(SoulUpgradeTest, TheBatchPopupAddsAndDropsByQuality) {
  upgrade(1);
  toggle({5, 2});
  batch({"onChooseStart1", "onClose"});
  batch({"onConfirm"});
  expectRequest(1, {7, 4});
  batch({"onChooseStart1", "onChooseStart2", "onChooseStart3", "onConfirm"});
  EXPECT_TRUE(row(1).visible("mSelectSprite"));
  EXPECT_FALSE(host().blackBoard.getVaribleAsBool("DragonSoulUpGradeRefresh"));
  // Soul 4 was already selected and is not added twice. Soul 7, of quality 1, matches none of the
  // three choices, so a later drop by quality leaves it too.
  expectRequest(1, {7, 4, 5, 6, 3});
  batch({"onChooseStart2", "onChooseStart3", "onAllCancel"});
  expectRequest(1, {7, 3});
  tap("onAllCancel");
  expectRequest(1, {});
}

TEST_F(SoulUpgradeTest, AFullRowOfCandidatesStandsAboveAnEmptyOne) {
  // Five candidates already take two rows, the lower one empty. Positions count upwards from the
  // bottom, so the first row stands at 130 and the second at 0.
  constexpr float w = 115 * 0.95F;
  constexpr float h = 130;
  for (const int candidates : {5, 6}) {
    if (candidates == 6) hold(8, 4);
    upgrade(1);
    EXPECT_EQ(scrollView("mContent").getContentSize(), (Size{w, 2 * h})) << candidates;
    EXPECT_EQ(scrollView("mContent").getContentOffset().y, 0) << candidates;
    for (int cell = 1; cell <= candidates; ++cell) {
      const Point at = row(cell).container().getPosition();
      EXPECT_FLOAT_EQ(at.x, static_cast<float>((cell - 1) % 5) * w) << cell;
      EXPECT_FLOAT_EQ(at.y, cell <= 5 ? h : 0) << cell;
    }
    close("DragonSoulUpgrade");
  }
}

TEST_F(SoulUpgradeTest, TheBatchPopupOpensWithNoChoiceAndItsCloseButtonHandsNothingBack) {
  upgrade(1);
  toggle({2});
  tap("onBatchChoice");
  tap("onChooseStart2");
  frames();
  EXPECT_TRUE(visible("mChoicePic2"));
  EXPECT_FALSE(visible("mChoicePic1") || visible("mChoicePic3"));
  tap("onClose");
  frames();
  EXPECT_FALSE(host().blackBoard.hasVarible("DragonSoulUpGradeRefresh"));
  for (const char* button : {"onConfirm", "onAllCancel"}) {
    tap("onBatchChoice");
    frames();
    EXPECT_FALSE(visible("mChoicePic1") || visible("mChoicePic2") || visible("mChoicePic3")) << button;
    tap(button);
    frames();
    EXPECT_FALSE(isOpen("DragonMultiSelectPage")) << button;
    EXPECT_TRUE(host().blackBoard.hasVarible("DragonSoulUpGradeRefresh")) << button;
    expectRequest(1, {4});
  }
}

TEST_F(SoulUpgradeTest, ASoulGoneFromTheStoreAddsNothingAndTheBatchLeavesItSelected) {
  upgrade(1);
  toggle({4, 2});
  EXPECT_EQ(text("mExp"), "487/100");
  close("DragonSoulUpgrade");
  store().dragonSouls.erase(4);
  upgrade(1);
  // Soul 4 gave 327 of the 487. Gone from the store, it adds nothing, yet its id stays selected
  // and is still sent.
  EXPECT_EQ(text("mExp"), "160/100");
  batch({"onChooseStart1", "onChooseStart2", "onChooseStart3", "onAllCancel"});
  expectRequest(1, {4});
}

TEST_F(SoulUpgradeTest, ACellLogsEveryEventOnce) {
  upgrade(1);
  auto cell = row(1);
  log();
  for (const char* event : {"qelRefreshItemView", "onDragonSoulContent", "qelOnAnimationDone"}) {
    cell.press(event);
    EXPECT_THAT(log(), ElementsAre("Z#:5GroupBuyPageContentStaticInfoFunction.onFunction!")) << event;
  }
}

TEST_F(SoulUpgradeTest, TheGridHoldsItsCellsAndFewViews) {
  holdMany(1);
  upgrade(1);
  ScrollView& empty = scrollView("mContent");
  EXPECT_EQ(empty.getContentSize(), (Size{115 * 0.95F, 130}));
  // This offset brings the single row to the top of the view instead of the bottom.
  EXPECT_EQ(empty.getContentOffset().y, empty.getViewSize().height - 130);
  holdMany(10'001);
  upgrade(1);
  EXPECT_EQ(scrollView("mContent").getContentOffset().y, 0);
  // Views are kept for 11 rows of five, however many candidates there are.
  EXPECT_EQ(rowViews(), 55);
}

}  // namespace
}  // namespace qel
