// The league dungeon, the auction of its spoils, and their popups.
#include <limits>

#include "qel/league/dungeon/stage_painter.h"
#include "tests/league/league_test.h"

namespace qel::league {
namespace {

// Drives the dungeon page with taps and server replies, then checks the rows, notices and outgoing
// messages that follow. The closed, opened and lot helpers write single records as text, which the
// tests join into one reply. enterDungeon and enterAuction bring the page to a known state and
// empty the record of sent messages on the way, since sent() hands out what has gathered and
// starts anew. A later sent() therefore holds just what the test itself caused. Rows are reached
// by place from the top with rowAt, or by key with row, where keys count from the bottom.
struct LeagueDungeon : LeagueTest {
  static std::string closed(int id) { return fmt::format("battleItem {{ itemId: {} }}", id); }
  static std::string opened(int id, int seconds = 0) {
    // The blood figures make every stage built here read 75%, as (1000 - 250) / 1000. A leftTime
    // of 0, the default, starts no count-down.
    return fmt::format("battleItem {{ itemId: {} openStatus: 1 bossTotalBlood: 1000 bossLeftBlood: 250 leftTime: {} }}",
                       id, seconds);
  }
  static std::string lot(int id, int ownBid, int deal = 0) {
    // An ownBid of 0 means that the player has not bid, and a deal other than 0 means that the lot
    // is sold. The item is one that the catalogue knows, which the detail test relies on.
    return fmt::format("{{ id: {} selfPrice: {} dealPrice: {} itemInfo {{ itemType: 51000 itemId: 1101 count: 1 }} }}",
                       id, ownBid, deal);
  }

  void enterDungeon(const std::string& stages, LeaguePost ownPost = LeaguePost::Leader) {
    enterLeague(ownPost);
    tap("onLeagueCareerBtn");
    // Reading the messages here also proves that entering the league sent nothing before the tap.
    EXPECT_THAT(sent(), ElementsAre("50151 version: 1"));
    reply(50152, stages);
    forget();
  }

  /// From the top: lot 2 with a bid of 50, lot 1 without one, and lot 3, which is sold.
  void enterAuction() {
    enterDungeon("");
    tap("onTreasuresTab");
    EXPECT_THAT(sent(), ElementsAre("20801 version: 1"));
    // The lots go out as 1, 2, 3 and are shown as 2, 1, 3, so a place on the page is not a
    // position in the reply.
    reply(20802, fmt::format("auctionStatus: 1 auctionItems {} auctionItems {} auctionItems {}", lot(1, 0), lot(2, 50),
                             lot(3, 0, 300)));
  }

  // The whole page shares this one timer key, so the count-down is not kept per stage.
  std::int64_t secondsLeft() { return host().timers.getTimeLeft("battleLeftTimeKey"); }
  bool countsDown() { return host().timers.hasKey("battleLeftTimeKey"); }
};

TEST(LeagueBoss, ProgressIsWorkedOutInWholeNumbersAndStaysWithinTheBar) {
  constexpr auto most = std::numeric_limits<std::int64_t>::max();
  constexpr auto least = std::numeric_limits<std::int64_t>::min();
  // The pairs sit where simple arithmetic fails. For 100 and 71, 29 / 100.0 * 100 in doubles
  // truncates to 28 instead of 29. With most and most / 4, multiplying by 100 before dividing
  // overflows, and with most and -most already the subtraction does. A total of 0 must give 0
  // without a division, and results outside the bar are clamped: 10 and -5 would be 150%, 3 and 4
  // would be negative.
  const struct {
    std::int64_t total, left, percent;
    float ratio;
  } cases[] = {{100, 71, 29, 0.29F},  {3, 1, 66, 2.F / 3},   {0, 5, 0, 0},         {10, -5, 100, 1},
               {3, 4, 0, 0},          {1000, most, 0, 0},    {-100, 0, 100, 1},    {most, most / 4, 75, 0.75F},
               {most, -most, 100, 1}, {most, least, 100, 1}, {least, most, 100, 1}};
  for (const auto& one : cases) {
    const BossProgress progress = bossProgress(one.total, one.left);
    EXPECT_EQ(progress.percent, one.percent) << one.total << " " << one.left;
    EXPECT_FLOAT_EQ(progress.ratio, one.ratio) << one.total << " " << one.left;
  }
}

TEST_F(LeagueDungeon, OpenedStagesComeFirstAndAMemberCanOnlyFight) {
  // Stages 2 and 4 are open, so they move to places 0 and 1, while 1 and 3 follow in their own
  // order. Stage 4 has more blood left than in total, and by more than 32 bits can hold.
  enterDungeon(closed(1) + opened(2) + closed(3) +
                   "battleItem { itemId: 4 openStatus: 1 bossTotalBlood: 1 bossLeftBlood: 10000000000000000 }",
               LeaguePost::Member);
  std::string names;
  for (int place = 0; place < 4; ++place) names += rowAt(place).text("mCheckPointName");
  EXPECT_EQ(names, "寒冰星幽冥星赤焰星雷鸣星");
  EXPECT_EQ(rowAt(0).text("mExpNum"), "75%");
  EXPECT_FLOAT_EQ(rowAt(0).node("mExpBar").getScaleX(), 0.75F);
  EXPECT_EQ(rowAt(1).text("mExpNum"), "0%");  // More left than in total.
  EXPECT_FLOAT_EQ(rowAt(1).node("mExpBar").getScaleX(), 0);
  EXPECT_FALSE(rowAt(0).visible("mGiveUpNode"));
  EXPECT_FALSE(countsDown());
  // Place 2 is a closed stage. A member gets a notice there and no confirmation, while the tap on
  // an open stage below goes through.
  rowAt(2).tap("onCareerPlanetBtn");
  EXPECT_THAT(notices(), ElementsAre("@LeagueBattleOpenLeaderLimit"));

  rowAt(0).tap("onCareerPlanetBtn");
  EXPECT_THAT(sent(), ElementsAre("50157 itemId: 2"));
  // The pages to rebuild after the fight are queued from the bottom of the stack upwards, so their
  // order matters as much as their names.
  EXPECT_THAT(calls(), ElementsAre("addRebuildPages MainPage 2", "addRebuildPages LeagueHomePage 1",
                                   "addRebuildPages LeagueBattlePage 1"));
  EXPECT_TRUE(host().blackBoard.getVaribleAsBool("IsReturnMainPage"));
  fight({.endPage = "LeagueBattleEndPage"});
  back();
  EXPECT_THAT(sent(), ElementsAre("50151 version: 1", "50151 version: 1"));

  // Any value already on the board has to survive the next fight. The text "kept" is neither true
  // nor false, so an overwrite of either kind would show.
  setBlackBoard("IsReturnMainPage", "kept");
  reply(50152, opened(2));
  rowAt(0).tap("onCareerPlanetBtn");
  EXPECT_EQ(host().blackBoard.getVarible("IsReturnMainPage"), "kept");
}

TEST_F(LeagueDungeon, ItsBarKeepsItOpenBelowTheManagementAndLeavesTheChatUnhandled) {
  enterDungeon("");
  // The bar's chat button has no handler on this page, and the event ends as a log line without
  // opening anything.
  press("onMsg");
  EXPECT_THAT(log(), ElementsAre("error===>unExpected event Name : LeagueBattlePage->onMsg"));
  tap("onManage");
  // The management is pushed without popping the dungeon, unlike the way from the home into the
  // dungeon.
  EXPECT_THAT(pages(), ElementsAre("MainPage", "LeagueBattlePage", "LeagueManagerPage"));
}

TEST_F(LeagueDungeon, OpeningTakesBothLevelsAndATableRow) {
  enterDungeon(closed(3) + closed(4) + closed(77));
  // The level drops after the page was entered, so the tap has to be judged by the league as it
  // stands at that moment. Stage 3 still shows its cost of 2000, yet its tap leads to no page,
  // request or notice.
  ownLeague().level = 2;
  EXPECT_EQ(rowAt(0).text("mOpenConsumptionNum"), tr("@LeagueBattleNeedBuildContribution", {"2000"}));
  rowAt(0).tap("onCareerPlanetBtn");
  rowAt(2).tap("onCareerPlanetBtn");
  EXPECT_THAT(messages(), IsEmpty());
  EXPECT_THAT(notices(), IsEmpty());
  // The stage whose level is not reached shows the reason in place of its button, so there is
  // nothing to tap.
  EXPECT_TRUE(rowAt(1).visible("mLvNotEnoughCareer"));
  EXPECT_FALSE(rowAt(1).visible("mCareerPlanetBtn"));
}

TEST_F(LeagueDungeon, ARecycledRowLosesItsMaskAndRegainsItsButton) {
  constexpr int kLocked = 5;
  constexpr int kStages = 120;
  std::string stages = closed(kLocked);
  // Ids 101 to 219 give 119 open stages, which with the locked one make kStages rows. Open stages
  // come first, so the locked one ends at the bottom under key 1.
  for (int id = 101; id < 100 + kStages; ++id) stages += opened(id);
  enterDungeon(stages);
  // The mask is a child added to the content node at run time, so its absence shows as a null
  // child and not as an invisible one.
  const auto mask = [](standin::Target view) { return view.node("mControlContentNode").getChildByTag(54321 + 1); };
  EXPECT_NE(mask(row(1)), nullptr);
  // Walking up from the masked row makes its view serve other stages. A mask, hidden button or bar
  // width left over from stage 5 would turn up under one of these keys.
  for (int key = 2; key <= kStages; ++key) {
    EXPECT_EQ(mask(row(key)), nullptr) << key;
    EXPECT_TRUE(row(key).visible("mCareerPlanetBtn")) << key;
    EXPECT_FLOAT_EQ(row(key).node("mExpBar").getScaleX(), 0.75F);
  }
}

TEST_F(LeagueDungeon, TheConfirmationsOpenAStageAndGiveItUp) {
  enterDungeon(closed(1) + closed(2) + "fightTimes: 2");
  // Both stages are closed and keep the order of the reply, so place 1 is stage 2.
  rowAt(1).tap("onCareerPlanetBtn");
  EXPECT_THAT(text("mDecisionTex"), HasSubstr("1000"));
  tap("onYes");
  // This reply has a buildValue but no fightTimes. The first is taken over, and the count of 2
  // from the entry must outlast the second's absence.
  reply(50154, opened(2, 500) + "buildValue: 5800");
  EXPECT_EQ(text("mUpgradeBuildNum"), "5800");
  EXPECT_EQ(text("mTodayOpenNum"), "2") << "the reply did not carry it";
  EXPECT_EQ(secondsLeft(), 500);

  // Once open, stage 2 has moved above stage 1, so the same stage is now found at place 0.
  rowAt(0).tap("onGiveUpBtn");
  tap("onYes");
  reply(50156, closed(2));
  EXPECT_THAT(sent(), ElementsAre("50153 id: 2", "50155 id: 2"));
  // The give-up reply carries no count either, but here the missing field does read as 0, unlike
  // in the reply to an opening.
  EXPECT_EQ(text("mTodayOpenNum"), "0");
  EXPECT_FALSE(countsDown());
  EXPECT_TRUE(rowAt(1).visible("mNotOpenCareer"));
}

TEST_F(LeagueDungeon, EveryPopupThatMayHaveChangedARecordRedrawsThePageAsItCloses) {
  enterDungeon(closed(1));
  // Each popup is paired with the selector that leaves it without confirming, so no request or
  // reply can be the cause of the redraw.
  for (const auto& [popup, cancel] : {std::pair{"LeagueBattleOpenBattlePage", "onNo"},
                                      {"LeagueBattleAbandonPage", "onClose"},
                                      {"LeagueAuctionAbadonPage", "onNo"},
                                      {"LeagueAuctionPopPage", "onCancel"}}) {
    open(popup);
    // The record is changed behind the open popup and nothing announces it. The new value and the
    // opened stage can reach the labels just through the redraw on closing.
    ownLeague().buildValue = 4321;
    layer().state<LeagueBattleContent>().battleInfo.battleItem.at(0).set_openstatus(1);
    tap(cancel);
    EXPECT_EQ(text("mUpgradeBuildNum"), "4321") << popup;
    EXPECT_TRUE(rowAt(0).visible("mAlreadyOpenNode")) << popup;
    // Closes the stage again, as otherwise the next popup would find it already open and its check
    // would prove nothing.
    reply(50152, closed(1));
  }
  open("LeagueBattleRewardPage");
  // The reward popup cannot alter a record, so the label must still show the 4321 of the loop,
  // though the value is now 1.
  ownLeague().buildValue = 1;
  tap("onClose");
  EXPECT_EQ(text("mUpgradeBuildNum"), "4321") << "a popup that changes nothing";
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeagueDungeon, AStageReplyOnTheAuctionTabRebuildsTheAuction) {
  enterAuction();
  // Two stages arrive while three lots are on show. Three keys in the auction list and none in the
  // stage list prove that the visible tab is rebuilt and not the one the reply belongs to.
  reply(50152, closed(1) + closed(2));
  EXPECT_THAT(rowKeys("mContent"), ElementsAre(3, 2, 1));
  EXPECT_THAT(rowKeys("mLeagueCareerSV"), IsEmpty());
  tap("onCommonTab");
  reply(50152, closed(1) + closed(2));
  EXPECT_THAT(rowKeys("mLeagueCareerSV"), ElementsAre(2, 1));
}

TEST_F(LeagueDungeon, OnlyANewRecordRestartsTheCountDown) {
  enterDungeon(opened(1, 360000));
  // 360000 seconds are 100 hours. After 100.5 of them the clock stands near 99:58:20, and the
  // check below leaves out the seconds because they depend on rounding.
  wait(100.5);
  const auto left = secondsLeft();
  rowAt(0).tap("onGiveUpBtn");
  // Closing this popup redraws the page from the same record, whose leftTime is still 360000.
  // Starting the timer from it again would give the lost seconds back.
  tap("onNo");
  EXPECT_EQ(secondsLeft(), left);
  frames();
  EXPECT_THAT(rowAt(0).text("mCD"), HasSubstr("99:58:"));
  // The label is refreshed in every frame, so the refresh must not build a string while the shown
  // time stays the same.
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  // The same numbers in a new reply do count as news, and the clock returns to the full time.
  reply(50152, opened(1, 360000));
  EXPECT_EQ(secondsLeft(), 360000);
}

TEST_F(LeagueDungeon, AStageRowViewShownAgainKeepsNoTimeOfTheStageThatItShowedBefore) {
  const auto clock = tr("@LeagueNowBattleLeftTime", {"01:00:00"});
  // A stage open without a count-down of its own shows the one that still runs, and else none.
  const std::pair<std::string, std::string> cases[] = {{opened(2), ""}, {closed(1), ""}, {opened(1), clock}};
  for (const auto& [after, shown] : cases) {
    enterDungeon(opened(1, 3600));
    // The clock's text is written by the frame update and not by the reply, hence the frame before
    // each look at it.
    frames();
    ASSERT_EQ(rowAt(0).text("mCD"), clock);
    reply(50152, after);
    frames();
    EXPECT_EQ(rowAt(0).text("mCD"), shown) << after;
    // Leaving the page lets each case begin with an entry of its own and a full hour.
    back();
  }
}

TEST_F(LeagueDungeon, TheCountDownStaysWithTheOpenStageWhenItsRowViewIsScrolledToAnother) {
  std::string stages = opened(1, 3600);
  for (int id = 2; id <= 80; ++id) stages += closed(id);
  enterDungeon(stages);
  frames();
  const int count = static_cast<int>(rowKeys().size());
  ASSERT_EQ(rowAt(0).text("mCD"), tr("@LeagueNowBattleLeftTime", {"01:00:00"}));
  rowAt(count - 1);  // The bottom, where the open stage's view shows another stage.
  // Sixty frames take the clock from 01:00:00 to 00:59:59. They run while the open stage is out of
  // view, so an update that held on to the view would write into another stage's row.
  frames(60);
  // Stops above place 0, the open stage, which is the one row entitled to a clock.
  for (int place = count - 1; place > 0; --place) EXPECT_EQ(rowAt(place).text("mCD"), "") << place;
  rowAt(0);
  frames();
  EXPECT_EQ(rowAt(0).text("mCD"), tr("@LeagueNowBattleLeftTime", {"00:59:59"}));
}

TEST_F(LeagueDungeon, TheLastSecondGivesUpOnceUnlessTheServerHasClosedTheStage) {
  enterDungeon(opened(2, 3), LeaguePost::Member);
  // 300 frames go well past the three seconds, so a request repeated in each frame after zero
  // would show up. Giving up by time works for a plain member too.
  frames(300);
  EXPECT_THAT(sent(), ElementsAre("50155 id: 2"));
  reply(50152, opened(2, 3));
  // This record has no time of its own and leaves the three seconds from the reply before running,
  // so they still end in one request.
  reply(50152, opened(2));
  frames(300);
  EXPECT_THAT(sent(), ElementsAre("50155 id: 2"));
  reply(50152, opened(2, 3));
  // The clock was started for stage 2, which is now closed. It must not run out on behalf of stage
  // 1, although that one is open.
  reply(50152, closed(2) + opened(1));
  frames(300);
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeagueDungeon, RewardsFillFiveSlotsAtMost) {
  // The first list has six entries for five slots, the second is empty, and the third holds one
  // entry that cannot be read and one that gets no slot shown.
  setRows("resourcegalaxy.txt",
          "index\tfightReward\thighDamageReward\twinReward\n"
          "1\t1_1_1,1_1_1,1_1_1,1_1_1,1_1_1,1_1_1\t\t61000_10001_1,bad,61000_9_1,51000_1100_1\n");
  enterDungeon(closed(1));
  rowAt(0).tap("onSeeReward");
  EXPECT_THAT(notices(), ElementsAre("Overflow Items"));
  EXPECT_FALSE(row(2).visible("mRewardNode1"));
  std::string slots;
  for (int slot = 1; slot <= 5; ++slot) slots += row(1).visible(numbered("mRewardNode", slot)) ? 'x' : '-';
  // An entry that cannot be shown leaves its slot blank and the later ones do not move up, so the
  // fourth entry stays in slot 4.
  EXPECT_EQ(slots, "x--x-");
  EXPECT_EQ(row(1).text("mRewardName4"), "青霜剑");
  EXPECT_FALSE(row(1).visible("mRewardCount1"));
}

TEST_F(LeagueDungeon, TheRankingStandsFromTheBottomUp) {
  open("LeagueBattleStaticsPage");
  // The member listed first ends at the lower place. The damage is above the range of 32 bits and
  // must be printed whole.
  reply(50160, "member { playerId: 7 totalDamage: 9000000000 } member { playerId: 8 }");
  EXPECT_EQ(rowAt(1).text("mScoreReward"), "9000000000");
  rowAt(0).tap("onShowTeam");
  EXPECT_THAT(sent(), ElementsAre("50159", "217 version: 1 isNpc: 0 relationType: 13 relationId: 8"));
}

TEST_F(LeagueDungeon, SpoilsShowTheirStateAndTheAuctionItsTime) {
  enterAuction();
  // Place 0 is lot 2, where a bid of 50 exists, so it offers a raise and not a first bid.
  EXPECT_TRUE(rowAt(0).visible("mMarkUpBtnNode"));
  EXPECT_FALSE(rowAt(0).visible("mAuctionBtnNode"));
  // Lot 3 is sold: it shows its price of 300 and loses all its buttons.
  EXPECT_EQ(rowAt(2).text("mDealPriceNum"), "300");
  EXPECT_FALSE(rowAt(2).visible("mCareerAllBtnNode"));

  const std::string items = "auctionItems " + lot(1, 0);
  // Frames have to run after the reply because the label is written by the frame update.
  const auto labelAfter = [&](const std::string& fields) {
    reply(20802, fields);
    frames();
    return text("mLeagueAuctionCD");
  };
  // 7290 seconds are 2 hours, 1 minute and 30 seconds, and the seconds are dropped.
  EXPECT_THAT(labelAfter("leftTime: 7290 " + items), HasSubstr(tr("@LeagueNowAuctionLeftTime", {"2小时1分"})));
  // The reply has a new status but no leftTime, so the caption changes while the old time runs on.
  EXPECT_THAT(labelAfter("auctionStatus: 2 " + items), HasSubstr(tr("@LeagueNextAuctionLeftTime", {"2小时1分"})));
  EXPECT_EQ(rowAt(0).text("mDealPriceNum"), tr("@LeagueNoDeal"));
  EXPECT_EQ(labelAfter("auctionStatus: 9"), tr("@LeagueAutionNoItem"));
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  tap("onCommonTab");
  frames();
  // Off the auction tab the label shows neither a time nor a message, even though frames go on.
  EXPECT_EQ(text("mLeagueAuctionCD"), "0");
}

TEST_F(LeagueDungeon, TheSpoilsDetailNeedsGoodsThatTheCatalogueKnows) {
  enterAuction();
  // Neither lot has a bid, so they keep their order and place 1 is the one with unknown goods. Its
  // tap has to end without a call.
  reply(20802, "auctionItems " + lot(1, 0) + " auctionItems { id: 2 selfPrice: 0 itemInfo { itemType: 1 itemId: 9 } }");
  rowAt(1).tap("onShowPropInfo1");
  rowAt(0).tap("onShowPropInfo1");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 51000 1101"));
  EXPECT_EQ(layer().state<LeagueBattleContent>().popUpPageIndex, 0);
}

TEST_F(LeagueDungeon, AnEmptyAuctionSaysSoAgainAfterASecondEntry) {
  enterDungeon("");
  tap("onTreasuresTab");
  frames();
  // Raises the entry event on a page that is already open. The message shown the first time must
  // not count as still standing.
  press("qelEnter");
  press("onTreasuresTab");
  frames();
  EXPECT_TRUE(visible("mLeagueAuctionCD"));
}

TEST_F(LeagueDungeon, SpoilsAreBidOnRaisedAndGivenUp) {
  enterAuction();
  rowAt(1).tap("onAuction");
  tap("onConfirmation");
  // The price is cut to the player's contribution of 1200. The 0 typed next is refused and leaves
  // that price in place, so the confirmation sends 1200.
  typeInto("onPriceNum", "5000");
  typeInto("onPriceNum", "0");
  EXPECT_THAT(notices(), ElementsAre("@LeagueAuctionNeedPrice", "@LeagueAuctionNeedPositivePrice"));
  tap("onConfirmation");
  reply(20804, "item " + lot(1, 1200));

  // With its own bid lot 1 has moved to the top, so place 1 is now lot 2 and the popup shows its
  // 50.
  rowAt(1).tap("onExchange");
  EXPECT_EQ(text("mNowMyPriceNum"), "50");
  EXPECT_TRUE(visible("mIncreasePriceNode") && !visible("mAuctionNode"));
  EXPECT_EQ(text("mTitle") + text("mNowContributionNum2"), tr("@MarkUp") + "1200");
  typeInto("onPriceNum", "10");
  tap("onConfirmation");
  tap("onCancel");

  rowAt(0).tap("onAbandonPat");
  tap("onYes");
  reply(20806, "item " + lot(1, 0));
  // Type 1 goes with a first bid and type 2 with a raise.
  EXPECT_THAT(sent(), ElementsAre("20803 id: 1 price: 1200 type: 1", "20803 id: 2 price: 10 type: 2", "20805 id: 1"));
  EXPECT_TRUE(rowAt(1).visible("mAuctionBtnNode"));

  // A status that is neither a first bid nor a raise changes no caption, and the mode left by the
  // raise above still decides the type that is sent.
  setBlackBoard("LeagueAuctionStatus", "Closed");
  open("LeagueAuctionPopPage");
  EXPECT_NE(text("mTitle"), tr("@MarkUp")) << "the layout's captions";
  typeInto("onPriceNum", "10");
  tap("onConfirmation");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("type: 2"))) << "the last opening's mode";
}

TEST_F(LeagueDungeon, TheSpoilsPriceShowsTheLayoutsPromptUntilAPriceIsTaken) {
  enterAuction();
  rowAt(1).tap("onAuction");
  const std::string prompt = text("mInputNum");
  EXPECT_EQ(prompt, "点击输入");
  typeInto("onPriceNum", "10");
  EXPECT_EQ(text("mInputNum"), "10");
  // Entering again drops the price together with its text, so the confirmation below must ask for
  // one.
  press("qelEnter");
  EXPECT_EQ(text("mInputNum"), prompt) << "entered again, it holds no price";
  tap("onConfirmation");
  // A refused text empties the label and does not bring the prompt back.
  typeInto("onPriceNum", "x");
  EXPECT_EQ(text("mInputNum"), "") << "a refused text";
  EXPECT_THAT(notices(), ElementsAre("@LeagueAuctionNeedPrice", "@IsNumber"));

  // The typed 10 is cut to 0 or -5, which the label shows without complaint. It is the
  // confirmation that turns down a price that is not positive.
  for (const int contribution : {0, -5}) {
    player().personalAllianceContribution = contribution;
    press("qelEnter");
    typeInto("onPriceNum", "10");
    EXPECT_EQ(text("mInputNum"), std::to_string(contribution));
    tap("onConfirmation");
    EXPECT_THAT(notices(), ElementsAre("@LeagueAuctionNeedPrice")) << "capped at " << contribution;
  }
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeagueDungeon, APopupWithoutItsRecordSendsNothingAndStillClosesOnItsReply) {
  for (const auto& [popup, opcode] : {std::pair{"LeagueBattleOpenBattlePage", 50154},
                                      {"LeagueBattleAbandonPage", 50156},
                                      {"LeagueAuctionAbadonPage", 20806}}) {
    // The popups are opened directly, so no stage or lot has been chosen for them. They must send
    // no request with an id of their own making, yet still close on the reply.
    open(popup);
    tap("onYes");
    reply(opcode);
    EXPECT_FALSE(isOpen(popup)) << popup;
  }
  open("LeagueAuctionPopPage");
  // The price is valid, so the missing lot alone holds the request back.
  typeInto("onPriceNum", "10");
  tap("onConfirmation");
  open("LeagueBattleRewardPage");
  EXPECT_FALSE(row(1).visible("mRewardNode1"));
  EXPECT_THAT(sent(), IsEmpty());
}

}  // namespace
}  // namespace qel::league
