/*
 * Plays the dragon soul main page, its result popups and its help page with taps, server replies,
 * failures and simulated time, and checks what shows, what is sent and what the player holds.
 * Entering sends 50115, answered by 50116; a power-up sends 50113, answered by 50114; a draw sends
 * 50103 and blocks the screen until 50104 or a failure. The reply books the winnings at once, and
 * after a single draw they also fly across the blocked screen before a popup names the soul.
 * Reading sent(), notices() or messages() empties them, so a bare call drops what earlier steps
 * left.
 */
#include <functional>
#include <string_view>
#include <utility>

#include "qel/dragonsoul/souls/draw_results.h"
#include "qel/standin/scene/scene_node.h"
#include "tests/dragonsoul/soul_test.h"

namespace qel {
namespace {

// Id 90 lies beyond the ids that holdMany gives in the tests that draw this soul, so held() tells
// it apart: "1_2_3_90" after three souls and this one.
constexpr auto kWonSoul = "dragonSoul { id: 90 itemid: 2 level: 1 }";

// The settings fix the times that the waits below count from: a single draw's winnings take off 2
// seconds after the reply, land at 3, and the popup closes 5 seconds later.
struct SoulMainPageTest : SoulTest {
  SoulMainPageTest() {
    // Stage 2 stands twice and the tests expect 200, so the first row of a stage counts. Stages 3
    // and 4 have no row.
    setTable("dragonpool.txt", "id\tgoldCost\n1\t100\n2\t200\n2\t999\n5\t500\n6\t600\n");
    // Not a delay but the reading of a countdown from 20 at which the flights start: 18 shows
    // after 2 seconds.
    setSetting("DragonSoulFlyTime", "18");
    setSetting("AstrologyStarMoveTime", "1");
    setSetting("GetOneDragonSoulClose", "5");
  }

  // Expects the entry's request to be the only one waiting, so a test must read or drop earlier
  // requests before it enters again.
  void enter(int stage = 1) {
    store();
    show("DragonSoulPage");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("50115")));
    reply(50116, fmt::format("stage: {}", stage));
  }

  // Needs a page that can draw: a refused tap would fail at the blocker. The reply always gives
  // stage 2, whatever stage the page was entered with, and the draw's own request is dropped so
  // that the next enter() finds only its 50115.
  void draw(std::string_view button, std::string_view rewards) {
    tap(button);
    EXPECT_TRUE(blocked());
    reply(50104, fmt::format("stage: 2 rewards {{ {} }}", rewards));
    sent();
  }
};

// The level is checked at the entry on the main page: 24 gets a notice and stays there, 25 gets
// in.
TEST_F(SoulMainPageTest, TheEntryNeedsTheLevel) {
  player().level = 24;
  tap("龙魂");
  EXPECT_THAT(notices(), ElementsAre("@DragonSoulOpenMessage"));
  EXPECT_FALSE(isOpen("DragonSoulPage"));
  player().level = 25;
  tap("龙魂");
  EXPECT_TRUE(isOpen("DragonSoulPage"));
}

TEST_F(SoulMainPageTest, TheStageShowsAtOnceOnEntryAndAfterItsAnimationOnAChange) {
  player().viplevel = 5;
  enter(2);
  EXPECT_EQ(text("mExtractionPriceNum"), "200");
  EXPECT_EQ(timeline(), "Ani_Stand");
  EXPECT_TRUE(visible("mDragonSoulExp2"));
  EXPECT_FALSE(visible("mDragonSoulExp3") || visible("mVip5Pic"));

  tap("onPromoteEnergy");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("50113")));
  // The reply names only the stage. The gold label takes the player's new amount at once, while
  // level and price wait for the animation to end.
  player().goldcoins = 4800;
  reply(50114, "stage: 6");
  // During the change the old stage 2 shows in the A layer and the new stage 6 in the B layer; a
  // second later A shows 6 and B is hidden.
  EXPECT_TRUE(visible("mDragonSoulAniA2") && visible("mDragonSoulAniB6"));
  EXPECT_EQ(text("mExpLevel"), "2");
  EXPECT_EQ(text("mExtractionPriceNum"), "200");
  EXPECT_EQ(text("mGold"), "4800");
  wait(1);
  EXPECT_TRUE(visible("mDragonSoulAniA6") && visible("mVip5Pic"));
  EXPECT_FALSE(visible("mDragonSoulAniA2") || visible("mDragonSoulAniB6"));
  EXPECT_EQ(text("mExtractionPriceNum"), "600");

  tap("onPromoteEnergy");
  EXPECT_THAT(notices(), ElementsAre("@YouPowerIsTooHigh"));
  // 199 is one short of the power-up's cost of 200. The recharge page opens although the stage is
  // still 6, so the gold is checked before the stage.
  player().goldcoins = 199;
  tap("onPromoteEnergy");
  EXPECT_TRUE(isOpen("RechargePage"));
  EXPECT_THAT(sent(), IsEmpty());
}

// Empty bytes are a valid protobuf message with no field set. The page must tell a missing stage
// from stage 0, or it would lose its level and its price.
TEST_F(SoulMainPageTest, AReplyWithoutAStageKeepsIt) {
  enter(2);
  for (const int opcode : {50116, 50114, 50104}) {
    // Only the draw's answer needs a request on its way first; it must also lift the blocker that
    // this tap puts up.
    if (opcode == 50104) tap("onExtraction");
    sent();
    replyBytes(opcode, "");
    wait(1);
    EXPECT_EQ(text("mExpLevel"), "2") << opcode;
    EXPECT_EQ(text("mExtractionPriceNum"), "200") << opcode;
  }
  EXPECT_FALSE(blocked());
  // One short of stage 2's price: the refusal shows that the check still uses 200, not just the
  // label.
  player().silvercoins = 199;
  tap("onExtraction");
  EXPECT_THAT(notices(), ElementsAre("@BUYNotEnoughDorun"));
}

// Stage 6 is where VIP 5 sees mVip5Pic, so its absence here is due to the VIP level and not to the
// stage.
TEST_F(SoulMainPageTest, BelowVipFiveThereIsNoPowerUp) {
  player().viplevel = 4;
  enter(6);
  EXPECT_FALSE(canTap("onPromoteEnergy") || visible("mVip5Pic"));
}

// Ten draws are asked for, yet one free place and the price of one draw are enough: 99 souls and
// 100 silver at stage 1 pass.
TEST_F(SoulMainPageTest, ADrawNeedsOneFreePlaceAndOnePrice) {
  // The first case lacks both place and silver and expects the bag's notice alone, so the bag is
  // checked first. The last stage has no row in the table, and without a price the draw goes out
  // even with no silver.
  const struct {
    int souls, silver, stage;
    const char* refusal;
  } cases[] = {{100, 0, 1, "@DragonSoulBagFull"},
               {99, 99, 1, "@BUYNotEnoughDorun"},
               {99, 100, 1, nullptr},
               {0, 0, 2147483647, nullptr}};
  for (const auto& each : cases) {
    enter(each.stage);
    holdMany(each.souls);
    player().silvercoins = each.silver;
    tap("onExtractionTimes");
    EXPECT_EQ(notices(), each.refusal ? Lines{each.refusal} : Lines{});
    EXPECT_EQ(sent(), each.refusal ? Lines{} : Lines{"50103 times: 10"});
    EXPECT_EQ(blocked(), !each.refusal);
    // The error reply ends the draw that went out, so the next case starts with a free screen.
    replyBytes(9999, "");
    EXPECT_FALSE(blocked());
  }
}

TEST_F(SoulMainPageTest, ALostOrUnreadableDrawLiftsTheBlocker) {
  enter();
  for (const auto failure : {Failure::SendFailed, Failure::ConnectFailed, Failure::Timeout, Failure::PacketError}) {
    tap("onExtraction");
    fail(failure);
    EXPECT_FALSE(blocked());
  }
  tap("onExtraction");
  // A lone 0xff is the start of a number that never ends, so protobuf cannot parse the reply. The
  // draw must count as answered all the same.
  replyBytes(50104, "\xff");
  EXPECT_FALSE(blocked());
}

TEST_F(SoulMainPageTest, ASoulFliesIntoTheGridAndIsNamed) {
  holdMany(12);
  enter();
  draw("onExtraction", fmt::format("{} dragonSoulFragment: 230", kWonSoul));
  EXPECT_EQ(text("mFragmentNum"), "230");
  // Just short of the take-off at 2 seconds. The blocker already holds, and the grid still lists
  // 12 souls though the reply has given the thirteenth.
  wait(1.9);
  EXPECT_TRUE(blocked());
  EXPECT_EQ(rowKeys().size(), 12U);
  // 3.2 seconds in all, just past the landing at 3, which frees the screen, rebuilds the grid and
  // opens the popup.
  wait(1.3);
  EXPECT_FALSE(blocked());
  EXPECT_THAT(notices(), ElementsAre(tr("@getDrgonSoulFragment", {"1"})));
  EXPECT_EQ(text("mDragonSoulName"), "A-soul");
  EXPECT_EQ(color("mDragonSoulName"), qualityColor(2));
  // Past the popup's 5 seconds; with it gone, row() reads the main page again.
  wait(5.1);
  EXPECT_FALSE(isOpen("DragonSoulGetPopup"));
  EXPECT_EQ(row(13).text("mItemName"), "A-soul");
}

// Compares the middle of the icon at its end with the middle of the cell that the rebuilt grid
// gives, in world coordinates, since the icon and the cell have different parents.
TEST_F(SoulMainPageTest, TheFlightEndsOnTheCellThatTheSoulGets) {
  for (const auto& [souls, cell] : {std::pair{3, 4}, std::pair{12, 13}, std::pair{20, 20}}) {
    holdMany(souls);
    enter();
    draw("onExtraction", kWonSoul);
    wait(2.5);
    // The icon in the air is the last child added beside the soul's sprite. It must be picked up
    // between take-off and landing, and its parent with it, since the end position is in that
    // parent's coordinates.
    const auto flying = standin::SceneNode::of(*node("mDragonSoulSprite").getParent()).children().back();
    const Node& stage = *flying->getParent();
    wait(1);
    tap("onClose");
    const Point corner = stage.convertToWorldSpace(flying->getPosition());
    // Half of a cell of 115 by 130. The icon's position is its corner, so half its size is added
    // before the two are compared.
    const Point middle = row(cell).container().convertToWorldSpace({57.5F, 65});
    EXPECT_NEAR(corner.x + flying->getContentSize().width / 2, middle.x, 0.01) << souls;
    EXPECT_NEAR(corner.y + flying->getContentSize().height / 2, middle.y, 0.01) << souls;
  }
}

// The count is moved from above 18 straight to 10, so the flight must start once the count has
// passed its second, not only when it equals it. Item 5 brings the missing icon, and its name must
// still show.
TEST_F(SoulMainPageTest, ASkippedSecondAndAMissingIconStillEndTheFlight) {
  enter();
  draw("onExtraction", "dragonSoul { id: 90 itemid: 5 level: 1 }");
  set("timer.DragonSoulFlyTime", 10);
  wait(1.2);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(text("mDragonSoulName"), "Odd");
}

// No fragments, or an item that the table does not know, leave nothing to fly, so the reply itself
// must lift the blocker. The 5 seconds go past the time at which a flight would have landed.
TEST_F(SoulMainPageTest, NothingFliesForAnEmptyDrawOrAnUnknownSoul) {
  enter();
  for (const char* rewards : {"dragonSoulFragment: 0", "dragonSoul { id: 90 itemid: 77 }"}) {
    draw("onExtraction", rewards);
    EXPECT_FALSE(blocked());
    wait(5);
    EXPECT_THAT(pages(), ElementsAre("DragonSoulPage"));
  }
}

// Enters again before the take-off at 2 seconds and in mid-air. The new visit must drop the old
// flight: otherwise its landing, within the 4 seconds waited, would open a popup for a draw of the
// earlier visit.
TEST_F(SoulMainPageTest, AFlightDoesNotOutliveItsVisit) {
  for (const double leaveAfter : {0.5, 2.5}) {
    enter();
    draw("onExtraction", kWonSoul);
    wait(leaveAfter);
    enter();
    EXPECT_FALSE(blocked()) << leaveAfter;
    wait(4);
    EXPECT_FALSE(isOpen("DragonSoulGetPopup"));
  }
}

TEST_F(SoulMainPageTest, LeavingMidwayLeavesTheScreenUsableAndTheWinKept) {
  // Each way must end on the main page alone. The third goes through another page, whose own
  // requests are dropped so that the next enter() sees only its own.
  const std::function<void()> leaves[] = {[&] { back(); }, [&] { show("MainPage"); },
                                          [&] {
                                            openActivity(160);
                                            EXPECT_THAT(pages(), Contains("AdventurePage"));
                                            back();
                                            sent();
                                          }};
  // Before the reply, while the flights wait for their timer, and in mid-air.
  for (const double replyAfter : {-1.0, 0.5, 2.5}) {
    for (const auto& leave : leaves) {
      holdMany(3);
      enter();
      tap("onExtraction");
      sent();
      // A negative time stands for no reply before leaving; the draw is then still on its way when
      // the page is entered again.
      if (replyAfter >= 0) {
        reply(50104, fmt::format("stage: 2 rewards {{ {} dragonSoulFragment: 230 }}", kWonSoul));
        wait(replyAfter);
      }
      leave();
      EXPECT_FALSE(blocked()) << replyAfter;
      EXPECT_THAT(pages(), ElementsAre("MainPage")) << replyAfter;
      if (replyAfter >= 0) {
        EXPECT_EQ(held(), "1_2_3_90") << replyAfter;
        EXPECT_EQ(player().dragonSoulFragment, 230) << replyAfter;
      }
      enter();
      if (replyAfter < 0) {
        // Back with the draw still on its way, which only its own answer or failure ends.
        EXPECT_TRUE(blocked());
        fail(Failure::Timeout, 50103);
        EXPECT_FALSE(blocked());
      }
      // A fresh draw must go out whichever way the earlier one ended; the error reply then ends it
      // for the next round.
      tap("onExtraction");
      EXPECT_THAT(sent(), ElementsAre("50103 times: 1")) << replyAfter;
      replyBytes(9999, "");
      // Reset so that the next round's 230 can only come from its own reply.
      player().dragonSoulFragment = 0;
    }
  }
}

// As a real host and network may be: answers a second late, and the host's own page opened over this one and closed
// while a ten-fold draw is on its way. The player's taps send nothing more, and the answer shows ten results.
TEST_F(SoulMainPageTest, WithAnswersASecondLateAHostsPageOverItLetsNoSecondDrawOut) {
  enter();
  setHarshness({.answerDelay = 1});
  tap("onExtractionTimes");
  leaveAndReturn(0.3);
  EXPECT_TRUE(blocked());
  // press hands the page the event by name, as it does with qelLoad further down, so the page
  // itself must refuse the second draw.
  press("onExtraction");
  press("onExtractionTimes");
  // Coming back repeats the entry's request but not the draw's.
  EXPECT_THAT(sent(), ElementsAre("50103 times: 10", HasSubstr("50115")));
  reply(50104, "stage: 1 rewards { reward { itemType: 70000 itemId: 3 } }");
  reply(50116, "stage: 1");
  wait(1.1);
  // The popup follows the count that was asked for: a single reward in the answer still opens the
  // one for ten.
  EXPECT_TRUE(isOpen("DragonSoulGetTenPopup"));
  EXPECT_FALSE(blocked());
}

// A draw on its way keeps a second one out until its own answer or its own failure, heard whatever is open: not the
// answer to an entry, not a failure of another request, not leaving and coming back. Whatever came while the page was
// away, it comes back with its screen free once the draw is resolved, and with what the draw won.
TEST_F(SoulMainPageTest, ADrawOnItsWayEndsAtItsOwnAnswerOrFailureWhereverThePageIs) {
  // The silver is the player's new total, not a gain: 5000 becomes 4000 once the answer is taken.
  // That makes a lost answer and a taken one easy to tell apart.
  constexpr auto kAnswer = "stage: 2 rewards { dragonSoul { id: 90 itemid: 2 level: 1 } silverCoins: \"4000\" }";
  enum class Meanwhile { Nothing, Answered, TimedOut };
  const struct {
    const char* name;
    Meanwhile away;
    bool lostThenFailed;  ///< Back, its answer never comes and its failure comes after the entry's answer.
  } cases[] = {
      {"nothing comes while away; the entry's answer overtakes the draw's", Meanwhile::Nothing, false},
      {"answered while away", Meanwhile::Answered, false},
      {"timed out while away", Meanwhile::TimedOut, false},
      {"its answer lost, and failed later", Meanwhile::Nothing, true},
  };
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { show("MainPage"); },
      [&] { show("DragonSoulPage"); });
  // Each way of leaving meets each case with one draw and with ten, so every round sets souls and
  // silver afresh and ends with no draw on its way.
  for (const auto& way : ways) {
    for (const auto& each : cases) {
      for (const bool ten : {false, true}) {
        const auto name = fmt::format("{}, {}, {}", way.name, each.name, ten ? "ten" : "one");
        holdMany(3);
        player().silvercoins = 5000;
        enter();
        tap(ten ? "onExtractionTimes" : "onExtraction");
        sent();
        way.leave();
        if (each.away == Meanwhile::Answered) {
          fail(Failure::Timeout, 50115);  // The entry's request times out too.
          reply(50104, kAnswer);
        }
        if (each.away == Meanwhile::TimedOut) fail(Failure::Timeout, 50103);
        frames();
        way.back();
        EXPECT_THAT(sent(), ElementsAre(HasSubstr("50115"))) << name;
        // The entry's answer comes first and must not pass for the draw's: the blocker stays and
        // both buttons send nothing.
        reply(50116, "stage: 2");
        frames();
        if (each.away == Meanwhile::Nothing) {
          EXPECT_TRUE(blocked()) << name;
          press("onExtraction");
          press("onExtractionTimes");
          EXPECT_THAT(sent(), IsEmpty()) << name;
          if (each.lostThenFailed) {
            fail(Failure::Timeout, 50103);
          } else {
            reply(50104, kAnswer);
            EXPECT_EQ(isOpen("DragonSoulGetTenPopup"), ten) << name;
            // Ten draws leave a popup to close. One draw runs its whole course instead: 2 seconds
            // to the take-off, 1 in the air and 5 for the popup make 8.
            ten ? tap("onClose") : wait(8);
          }
        }
        EXPECT_FALSE(blocked()) << name;
        // The answer counts whether it came while the page was away or after its return; only a
        // failure leaves the player with three souls and 5000 silver.
        const bool won = !each.lostThenFailed && each.away != Meanwhile::TimedOut;
        EXPECT_EQ(held(), won ? "1_2_3_90" : "1_2_3") << name;
        EXPECT_EQ(player().silvercoins, won ? 4000 : 5000) << name;
        EXPECT_EQ(rowKeys().size(), won ? 4U : 3U) << name;
        // A draw that goes out shows that the page no longer holds the old one as pending, which
        // the blocker alone would not prove.
        tap("onExtraction");
        EXPECT_THAT(sent(), ElementsAre("50103 times: 1")) << name;
        replyBytes(9999, "");
        EXPECT_FALSE(blocked()) << name;
        show("MainPage");
      }
    }
  }
}

// At VIP 5 a power-up on its way and then a ten-fold draw: the power-up's failure, or the server's refusal of it, is
// not the draw's. The screen stays blocked, no second draw goes out, and the answer is read as ten draws.
TEST_F(SoulMainPageTest, APowerUpsFailureIsNotTheDrawsOnItsWay) {
  player().viplevel = 5;
  player().goldcoins = 1000;
  setSetting("PowerUpCost", "10");
  for (const bool refused : {false, true}) {
    enter();
    tap("onPromoteEnergy");
    tap("onExtractionTimes");
    EXPECT_THAT(sent(), ElementsAre("50113", "50103 times: 10"));
    // The error reply names no request and is counted against the oldest, here the power-up; the
    // failure names 50113 outright. Neither may end the draw.
    refused ? replyBytes(9999, "") : fail(Failure::Timeout, 50113);
    EXPECT_TRUE(blocked()) << refused;
    press("onExtraction");
    press("onExtractionTimes");
    EXPECT_THAT(sent(), IsEmpty()) << refused;
    reply(50104, "stage: 1 rewards { reward { itemType: 70000 itemId: 3 } }");
    EXPECT_TRUE(isOpen("DragonSoulGetTenPopup")) << refused;
    EXPECT_FALSE(blocked()) << refused;
    tap("onClose");
    show("MainPage");
  }
}

// The server's refusal names no request, and is taken as that of the oldest on its way: when that one is answered
// later, the refusal was the next one's, which it frees then rather than never.
TEST_F(SoulMainPageTest, ARefusalTakenAsAnotherRequestsFreesTheDrawWhenThatOneIsAnswered) {
  player().viplevel = 5;
  player().goldcoins = 1000;
  setSetting("PowerUpCost", "10");
  enter();
  tap("onPromoteEnergy");
  tap("onExtraction");
  sent();
  replyBytes(9999, "");
  EXPECT_TRUE(blocked());
  // The power-up is answered after all, so the earlier refusal passes to the draw, the only other
  // request on its way.
  reply(50114, "stage: 3");
  frames();
  EXPECT_FALSE(blocked());
  tap("onExtraction");
  EXPECT_THAT(sent(), ElementsAre("50103 times: 1"));
}

// A result popup pushed over itself is given the next draw's result: each shows its own, on top and when uncovered.
TEST_F(SoulMainPageTest, AResultPopupOverItselfAndTheOneBelowEachShowTheirOwn) {
  // The state through which a draw hands its result to the popups. The second hand() overwrites it
  // while the first popup is still below, so that one must keep what it was given.
  auto& results = layer().state<dragonsoul::DrawResults>();
  // Fills the single result and the list of ten alike, so that one helper serves both popups. Item
  // 1 is named S-soul and item 3 B-soul.
  const auto hand = [&](int itemId) {
    results.currentDragSoul = *host().dragonSouls.table.getDragonSoulItemById(itemId);
    results.tenReward.Clear();
    results.tenReward.add_reward()->set_itemtype(70000);
    results.tenReward.mutable_reward(0)->set_itemid(itemId);
  };
  for (const auto& [popup, label] :
       {std::pair{"DragonSoulGetPopup", "mDragonSoulName"}, std::pair{"DragonSoulGetTenPopup", "mDragonSoulName1"}}) {
    hand(1);
    show(popup);
    hand(3);
    open(popup);
    EXPECT_EQ(text(label), "B-soul") << popup;
    back();
    EXPECT_EQ(text(label), "S-soul") << popup;
    show("MainPage");
  }
}

// Twelve rewards must not run past the tenth name, and give the panel its full height to compare
// with.
TEST_F(SoulMainPageTest, TenDrawsAreListedOnAPanelThatFitsThem) {
  enter();
  std::string twelve;
  for (int i = 0; i < 12; ++i) twelve += "reward { itemType: 70000 itemId: 3 } ";
  draw("onExtractionTimes", twelve);
  const float full = node("mMessagePic").getContentSize().height;
  EXPECT_EQ(text("mDragonSoulName10"), "B-soul");
  tap("onClose");

  // Four entries: the first is named as fragments, the second and the fourth, which has no item,
  // stay unnamed but keep their places, so item 2 is still the third. The soul outside the list is
  // not shown there but goes to the grid.
  draw("onExtractionTimes", fmt::format("{} reward {{ itemType: 10000 }} reward {{ itemType: 11001 }} "
                                        "reward {{ itemType: 70000 itemId: 2 }} reward {{ itemType: 70000 }}",
                                        kWonSoul));
  EXPECT_EQ(text("mDragonSoulName1"), tr("@DragonSoulFragment"));
  EXPECT_EQ(color("mDragonSoulName1"), qualityColor(1));
  EXPECT_EQ(color("mDragonSoulName3"), qualityColor(2));
  EXPECT_FALSE(visible("mDragonSoulName2") || visible("mDragonSoulName4") || visible("mDragonSoulName5"));
  EXPECT_FLOAT_EQ(node("mMessagePic").getContentSize().height, full / 2);
  // Row keys are places counted from 1, not soul ids: soul 90, the only one held, has key 1.
  EXPECT_THAT(page("DragonSoulPage").rowKeys(), ElementsAre(1));
}

TEST_F(SoulMainPageTest, TheGridOpensOnTheNextSlot) {
  constexpr float w = 115;
  constexpr float h = 130;
  // The order matters: no souls on the first visit give an empty content, but after a visit with 3
  // they leave its one row. Up to two rows the offset is two rows less the content, so one row
  // sits at h; with 12 souls it is 0, and with 25 one row stays below the view.
  const struct {
    int souls;
    Size content;
    float offset;
  } cases[] = {{0, {0, 0}, 2 * h}, {3, {w, h}, h},      {0, {w, h}, h},
               {5, {w, 2 * h}, 0}, {12, {w, 3 * h}, 0}, {25, {w, 5 * h}, -h}};
  for (const auto& each : cases) {
    holdMany(each.souls);
    enter();
    EXPECT_EQ(scrollView("mDragonSoulShow").getContentSize(), each.content) << each.souls;
    EXPECT_EQ(scrollView("mDragonSoulShow").getContentOffset().y, each.offset) << each.souls;
  }
  frames(2);
  // Once settled, an idle page must not allocate in any frame.
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0U);
  EXPECT_EQ(dynamic_cast<ScriptContentBase&>(row(1).container()).id, 1);
  // The cell's id is its place, 1, while the tap puts 6 on the board, so the two must not be taken
  // for each other.
  row(1).tap("onDragonSoulContent");
  EXPECT_EQ(board("DragonSoulCommonId"), "6");
}

// The soul is added behind the grid's back, so the row count tells whether the closing message
// alone made the page rebuild.
TEST_F(SoulMainPageTest, OnlyPagesThatChangeSoulsRebuildTheGrid) {
  const std::pair<const char*, bool> cases[] = {{"DragonSoulGetPopup", false}, {"DragonSoulGetTenPopup", false},
                                                {"DragonSoulHelpPage", false}, {"GoodsShowListPage", true},
                                                {"DragonSoulUpgrade", true},   {"DragonSoulExchange", true}};
  for (const auto& [closed, rebuilds] : cases) {
    holdMany(0);
    enter();
    hold(1, 1);
    post(MsgMainFramePopPage{closed});
    EXPECT_EQ(rowKeys().size(), rebuilds ? 1U : 0U) << closed;
  }
}

TEST_F(SoulMainPageTest, TheButtonsLeadToTheOtherSoulPages) {
  store();
  show("DragonSoulPage");
  EXPECT_THAT(calls(), Contains("setButtonIndex 1"));
  EXPECT_EQ(text("mPromoteEnergyNum"), "200");
  // Drops this visit's request, since enter() below accepts only its own.
  sent();
  const struct {
    const char* button;
    const char* message;
  } cases[] = {{"onEquipment", "ChangePage TeamPage"},
               {"onContainer", "ChangePage DragonSoulContainer"},
               {"onExchangeFragment", "PushPage DragonSoulExchange"},
               {"onHelp", "PushPage DragonSoulHelpPage"}};
  for (const auto& each : cases) {
    enter();
    messages();
    tap(each.button);
    EXPECT_THAT(messages(), ElementsAre(each.message)) << each.button;
  }
  EXPECT_EQ(board("GoToTeamPageIsShowEquip"), "0");
}

// The table outlives the visit: the new price of 7 is not seen. A test that needs other prices
// must set them before it first enters.
TEST_F(SoulMainPageTest, TheStageTableIsReadOnce) {
  enter(2);
  setTable("dragonpool.txt", "id\tgoldCost\n2\t7\n");
  enter(2);
  EXPECT_EQ(text("mExtractionPriceNum"), "200");
}

TEST_F(SoulMainPageTest, AnErrorReplyLiftsTheBlockerButArmedFlightsStillCome) {
  holdMany(3);
  enter();
  draw("onExtraction", kWonSoul);
  EXPECT_TRUE(blocked());
  replyBytes(9999, "");
  EXPECT_FALSE(blocked());
  // Half a second into the flight. The take-off blocks the screen again although the error had
  // freed it, and the landing frees it for good.
  wait(2.5);
  EXPECT_TRUE(blocked());
  wait(1);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(isOpen("DragonSoulGetPopup"));
}

TEST_F(SoulMainPageTest, OnlyTheLastSingleDrawsSoulFlies) {
  // The screen comes free before the first soul takes off: by a refused request, or because its timer has gone.
  const std::function<void()> frees[] = {[&] { replyBytes(9999, ""); },
                                         [&] {
                                           host().timers.removeTimeCalcultor("DragonSoulFlyTime");
                                           frames(1);
                                         }};
  // With fragments only, the first soul's flight is dropped and no landing rebuilds the grid,
  // which stays at 3 rows though soul 90 is held. With a second soul, its landing lists both: 3 +
  // 2 = 5.
  const struct {
    const char* rewards;
    const char* named;  ///< By the popup; none opens without a soul to name.
    std::size_t rows;   ///< After the flights: a soul flight's landing rebuilds the grid.
  } seconds[] = {{"dragonSoulFragment: 7", nullptr, 3}, {"dragonSoul { id: 91 itemid: 3 level: 1 }", "B-soul", 5}};
  for (int which = 0; const auto& free : frees) {
    for (const auto& second : seconds) {
      holdMany(3);
      enter();
      draw("onExtraction", kWonSoul);
      free();
      ASSERT_FALSE(blocked()) << which;
      draw("onExtraction", second.rewards);
      wait(3.5);
      EXPECT_FALSE(blocked()) << which << second.rewards;
      EXPECT_EQ(notices(), second.named ? Lines{} : Lines{tr("@getDrgonSoulFragment", {"1"})}) << which;
      EXPECT_EQ(isOpen("DragonSoulGetPopup"), second.named != nullptr) << which << second.rewards;
      if (second.named) {
        EXPECT_EQ(text("mDragonSoulName"), second.named) << which;
      }
      EXPECT_EQ(page("DragonSoulPage").rowKeys().size(), second.rows) << which << second.rewards;
    }
    ++which;
  }
}

// Unlike a power-up, whose price waits for the animation, a draw shows the next price with the
// reply; only the level waits its second.
TEST_F(SoulMainPageTest, ADrawShowsTheNewPriceAtOnceAndTheNewStageAfterItsChange) {
  enter(1);
  tap("onExtraction");
  reply(50104, "stage: 2");
  EXPECT_EQ(text("mExtractionPriceNum"), "200");
  EXPECT_EQ(text("mExpLevel"), "1");
  wait(1);
  EXPECT_EQ(text("mExpLevel"), "2");
}

// The change plays from stage 2 to stage 2. No rewards came, so nothing flies and the reply frees
// the screen.
TEST_F(SoulMainPageTest, ADrawThatKeepsTheStageStillPlaysItsChange) {
  enter(2);
  tap("onExtraction");
  reply(50104, "stage: 2");
  EXPECT_EQ(timeline(), "Ani_Boom");
  EXPECT_TRUE(visible("mDragonSoulAniA2") && visible("mDragonSoulAniB2"));
  EXPECT_FALSE(blocked());
}

TEST_F(SoulMainPageTest, TenDrawsShowTheStageAtOnceAndNothingFlies) {
  holdMany(3);
  enter();
  draw("onExtractionTimes", fmt::format("{} dragonSoulFragment: 5 reward {{ itemType: 70000 itemId: 2 }}", kWonSoul));
  EXPECT_FALSE(blocked());
  EXPECT_EQ(page("DragonSoulPage").text("mExpLevel"), "2");
  EXPECT_EQ(player().dragonSoulFragment, 5);
  EXPECT_EQ(page("DragonSoulPage").rowKeys().size(), 4U);
  tap("onClose");
  // Longer than the whole countdown of 20 seconds, so a flight armed by mistake would have shown
  // itself.
  wait(25);
  EXPECT_THAT(pages(), ElementsAre("DragonSoulPage"));
  EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(SoulMainPageTest, AFlyTimeThatTheCountDownNeverShowsStartsNoFlight) {
  // The countdown shows whole seconds from 20 to 0, so an empty, wordy, broken, negative or too
  // large setting is never reached. In the last two cases the timer itself is removed before any
  // flight.
  const struct {
    const char* flyTime;
    bool timerGoes;
  } cases[] = {{"", false}, {"abc", false}, {"2.5", false}, {"-1", false}, {"21", false}, {"18", true}, {"x", true}};
  for (const auto& [flyTime, timerGoes] : cases) {
    setSetting("DragonSoulFlyTime", flyTime);
    holdMany(3);
    enter();
    messages();
    draw("onExtraction", fmt::format("{} dragonSoulFragment: 5", kWonSoul));
    if (timerGoes) host().timers.removeTimeCalcultor("DragonSoulFlyTime");
    frames(1);
    // The reward came with the reply, so the screen is free for the next draw.
    EXPECT_FALSE(blocked()) << flyTime << timerGoes;
    EXPECT_THAT(messages(), ElementsAre("TitleStatusChange")) << flyTime << timerGoes;
    EXPECT_EQ(held(), "1_2_3_90") << flyTime << timerGoes;
    EXPECT_EQ(player().dragonSoulFragment, 5) << flyTime << timerGoes;
    wait(25);
    EXPECT_THAT(pages(), ElementsAre("DragonSoulPage")) << flyTime << timerGoes;
    EXPECT_THAT(notices(), IsEmpty()) << flyTime << timerGoes;
    // The soul is held, but only a landing would have rebuilt the grid in this visit, so it still
    // lists 3.
    EXPECT_EQ(rowKeys().size(), 3U) << flyTime << timerGoes;
    EXPECT_THAT(messages(), IsEmpty()) << flyTime << timerGoes;
    tap("onExtractionTimes");
    EXPECT_THAT(sent(), ElementsAre("50103 times: 10")) << flyTime << timerGoes;
    replyBytes(9999, "");
  }
}

TEST_F(SoulMainPageTest, FlightsStartOnTheSecondThatTheirSettingNames) {
  // The take-off is 20 less the setting: 18 starts after 2 seconds and 0 after 20. Half a second
  // later the flight is in the air, and one second more sees it landed.
  for (const auto& [flyTime, takeOff] : {std::pair{"20", 0.0}, std::pair{"18", 2.0}, std::pair{"0", 20.0}}) {
    setSetting("DragonSoulFlyTime", flyTime);
    holdMany(3);
    enter();
    draw("onExtraction", fmt::format("{} dragonSoulFragment: 5", kWonSoul));
    wait(takeOff + 0.5);
    EXPECT_TRUE(blocked()) << flyTime;
    EXPECT_THAT(pages(), ElementsAre("DragonSoulPage")) << flyTime;
    wait(1);
    EXPECT_FALSE(blocked()) << flyTime;
    EXPECT_TRUE(isOpen("DragonSoulGetPopup")) << flyTime;
    EXPECT_THAT(notices(), ElementsAre(tr("@getDrgonSoulFragment", {"1"}))) << flyTime;
    EXPECT_EQ(page("DragonSoulPage").rowKeys().size(), 4U) << flyTime;
    tap("onClose");
  }
}

/// A single draw that wins a soul and fragments on a main page whose layout lacks one variable.
struct SoulFlightWithoutTest : SoulMainPageTest {
  // Cuts the variable out of the sample's layout before the page is entered. The text to cut must
  // match the layout exactly: if it is not found, erase() throws.
  void drawWithout(std::string_view variable) {
    std::string layout = sample().layout("DragonSoulPage")->text;
    // This sprite goes as a whole, with the spin that refers to it by the same name. For other
    // variables only the name is cut, so the element stays but cannot be found.
    if (variable == "mDragonSoulSprite") {
      for (const auto* cut : {R"(<sprite var="mDragonSoulSprite" image="soul/core.png" w="64" h="64"/>)",
                              R"(<spin var="mDragonSoulSprite" degrees="360"/>)"}) {
        layout.erase(layout.find(cut), std::string_view(cut).size());
      }
    } else {
      const std::string cut = fmt::format(R"( var="{}")", variable);
      layout.erase(layout.find(cut), cut.size());
    }
    // Notes the missing variable in the layout's first tag, as left out on purpose.
    layout.insert(layout.find('>'), fmt::format(R"( absent="{}")", variable));
    setLayout("DragonSoulPage", layout);
    holdMany(3);
    enter();
    draw("onExtraction", fmt::format("{} dragonSoulFragment: 5", kWonSoul));
  }
};

TEST_F(SoulFlightWithoutTest, TheSoulOnTheStageNothingTakesOff) {
  // Both would fly from there.
  drawWithout("mDragonSoulSprite");
  EXPECT_FALSE(blocked());
  wait(25);
  EXPECT_THAT(pages(), ElementsAre("DragonSoulPage"));
  EXPECT_THAT(notices(), IsEmpty());
  EXPECT_EQ(rowKeys().size(), 3U);
  EXPECT_EQ(player().dragonSoulFragment, 5);
}

// The fragments have nowhere to fly, so their notice is missing too, but the reply has already
// booked them.
TEST_F(SoulFlightWithoutTest, TheExchangeButtonOnlyTheSoulFlies) {
  drawWithout("mExchangeFragment");
  wait(2.5);
  EXPECT_TRUE(blocked());
  wait(1);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(isOpen("DragonSoulGetPopup"));
  EXPECT_EQ(page("DragonSoulPage").rowKeys().size(), 4U);
  EXPECT_THAT(notices(), IsEmpty());
  EXPECT_EQ(player().dragonSoulFragment, 5);
}

TEST_F(SoulFlightWithoutTest, TheGridTheSoulStillFliesAndItsPopupOpens) {
  drawWithout("mDragonSoulShow");
  wait(2.5);
  EXPECT_TRUE(blocked());
  wait(1);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(isOpen("DragonSoulGetPopup"));
  EXPECT_THAT(notices(), ElementsAre(tr("@getDrgonSoulFragment", {"1"})));
}

TEST_F(SoulMainPageTest, AResultPopupClosedEarlyLeavesTheNextItsWholeTime) {
  enter();
  draw("onExtraction", kWonSoul);
  wait(3.2);
  ASSERT_TRUE(isOpen("DragonSoulGetPopup"));
  // The first popup has been open for about 2.2 of its 5 seconds. Had the next one inherited the
  // rest, it would close after 2.8.
  wait(2);
  tap("onClose");
  draw("onExtractionTimes", "reward { itemType: 10000 }");
  frames(2);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0U);
  // With the 12 frames before, about 4.5 seconds: still open. Another 0.6 pass the 5.
  wait(4.3);
  EXPECT_TRUE(isOpen("DragonSoulGetTenPopup"));
  wait(0.6);
  EXPECT_FALSE(isOpen("DragonSoulGetTenPopup"));
}

TEST_F(SoulMainPageTest, AnEmptyHelpTableHasNoRows) {
  setTable("DragonSoulHelp.txt", "title\texplain\n");
  open("DragonSoulHelpPage");
  EXPECT_EQ(scrollView("mContent").getContentSize(), (Size{0, 0}));
}

TEST_F(SoulMainPageTest, HelpRowsGrowWithTheirTexts) {
  // An underscore breaks the line, so the first text has three lines.
  setTable("DragonSoulHelp.txt", "title\texplain\nfirst\ta_b_c\nsecond\t" + std::string(46, 'x') + "\n");
  open("DragonSoulHelpPage");
  press("qelEnter");
  EXPECT_EQ(rowAt(0).text("mDSoulExplain"), "a\nb\nc");
  EXPECT_EQ(rowAt(1).text("mDSoulExplainTielt"), "second");
  EXPECT_EQ(rowAt(0).node("mTexHeight").getContentSize().height, 24 + 90);
  // A row is 64 high plus 30 for each line of text: 64 + 90 and 64 + 30 make 248.
  EXPECT_EQ(scrollView("mContent").getContentSize(), (Size{600, (64 + 90) + (64 + 30)}));
}

TEST_F(SoulMainPageTest, NoFrameBetweenTheDrawAndTheLandingLetsATouchThrough) {
  enter();
  draw("onExtraction", fmt::format("{} dragonSoulFragment: 230", kWonSoul));
  int frame = 0;
  // Stops at the first frame that is free or shows the popup. A gap between the two ends the loop
  // without a popup and fails; the limit of 4 seconds lies past the landing at 3.
  while (blocked() && !isOpen("DragonSoulGetPopup") && frame < 4 * 60) {
    frames(1);
    ++frame;
  }
  EXPECT_TRUE(isOpen("DragonSoulGetPopup")) << "the blocker came down after frame " << frame;
}

TEST_F(SoulMainPageTest, ALayoutLoadedAgainInMidFlightFreesTheScreen) {
  // A host may load and enter a page again without leaving it: the icons in the air go with the old layout.
  for (const bool exits : {false, true}) {
    enter();
    draw("onExtraction", fmt::format("{} dragonSoulFragment: 230", kWonSoul));
    wait(2.5);
    ASSERT_TRUE(blocked()) << exits;
    // Runs once with the exit and once without, since a page loaded again cannot count on having
    // been left.
    if (exits) press("qelExit");
    press("qelLoad");
    press("qelEnter");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("50115"))) << exits;
    reply(50116, "stage: 2");
    wait(3);
    EXPECT_FALSE(blocked()) << exits;
    EXPECT_EQ(player().dragonSoulFragment, 230) << exits;
    // The next draw flies and lands as ever.
    draw("onExtraction", "dragonSoul { id: 91 itemid: 2 level: 1 }");
    wait(2.5);
    EXPECT_TRUE(blocked()) << exits;
    wait(1);
    EXPECT_FALSE(blocked()) << exits;
    EXPECT_TRUE(isOpen("DragonSoulGetPopup")) << exits;
    tap("onClose");
  }
}

}  // namespace
// The page is opened over itself, so the visit below, whose flights put up the blocker, is never
// told to leave. The 3 seconds cover what was left of the flight in both cases.
TEST_F(SoulMainPageTest, AVisitOnTopThatDisarmsTheFlightsFreesTheScreen) {
  // Before the flights take off, and in mid-air.
  for (const double replyAfter : {0.5, 2.5}) {
    holdMany(3);
    enter();
    tap("onExtraction");
    reply(50104, fmt::format("stage: 2 rewards {{ {} dragonSoulFragment: 230 }}", kWonSoul));
    wait(replyAfter);
    open("DragonSoulPage");
    wait(3);
    EXPECT_FALSE(blocked()) << replyAfter;
    EXPECT_EQ(player().dragonSoulFragment, 230) << replyAfter;
    // One step back for each of the two visits; the requests that they sent are then dropped for
    // the next enter().
    back();
    back();
    sent();
  }
}

}  // namespace qel
