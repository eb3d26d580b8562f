#include <functional>

#include <fmt/core.h>

#include "qel/framework/popups/add_count.h"
#include "qel/framework/popups/help.h"
#include "qel/shops/install.h"
#include "qel/shops/turntable/points_shop.h"
#include "qel/shops/turntable/wheel.h"
#include "qel/standin/driver/stand_in_host.h"
#include "qel/standin/pages/stage.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

constexpr int kActivity = 117;
constexpr auto kPill = "reward { itemType: 61000 itemId: 10001 count: 2 }";
constexpr auto kSword = "reward { itemType: 51000 itemId: 1100 count: 1 }";

/// Four prizes: silver twice, and the pill in slots 3 and 4.
std::string wheel(std::string_view fields = {}) {
  return fmt::format(
      "turnPlate {{ reward {{ itemType: 11001 itemId: 1002 count: 10000 }} "
      "reward {{ itemType: 11001 itemId: 1002 count: 10001 }} {0} {0} "
      "refreshCost: 20 drawCost: 100 drawCost10: 900 {1} }}",
      kPill, fields);
}

// A host on the stand-in's host may open no page before it opens an activity: the hub, not open yet, opens as the main
// page and shows the activity. It did nothing, and said nothing, until a main page was open.
TEST(StandInHost, OpensAnActivityWithNoPageOpenYet) {
  standin::StandInHost standIn(projectSample());
  FeatureLayer layer(standIn.host());
  standIn.attach(layer);
  shops::install(layer);
  const auto type = standIn.stage.hub.typeOf("TurnTable");
  ASSERT_TRUE(type);
  standIn.stage.hub.open(*type);
  standIn.settle();
  const auto& subPage = standIn.stage.hub.subPage();
  EXPECT_TRUE(subPage && subPage->name() == "TurnTable");
  EXPECT_THAT(standIn.complaints.take(), IsEmpty());
  standIn.clear();
}

struct TurnTableTest : PageTest {
  TurnTableTest() : PageTest(shops::install) {}

  void openWith(std::string_view info) {
    openActivity(kActivity);
    EXPECT_THAT(sent(), ElementsAre("331 adventureId: 155 bNeedUpdate: 1 version: 1"));
    reply(332, info);
  }

  void won(std::string_view prize, std::string_view totals) {
    reply(334, fmt::format("{0} rewardInfo {{ {0} {1} }}", prize, totals));
  }

  void openShop(std::string_view shop) {
    openWith(wheel());
    tap("onPointShop");
    EXPECT_THAT(sent(), ElementsAre("335 adventureId: 155"));
    reply(336, shop);
  }

  std::string spin() { return page("TurnTable").timeline(); }
};

TEST_F(TurnTableTest, ShowsPrizesAndPrices) {
  openWith(wheel(fmt::format("limitReward {{ limitReward {{ {} count: 7 }} }}", kPill)));
  EXPECT_THAT((Lines{text("mSlotsItemNum1"), text("mSlotsItemNum2"), text("mSlotsItemNum3"), text("mSlotsItemNum5")}),
              ElementsAre("1W", "2W", "2", ""));
  EXPECT_TRUE(visible("mSlotsPrazeCorner03") && !visible("mSlotsPrazeCorner02"));
  EXPECT_TRUE(visible("mDefinitivePrize1") && !visible("mDefinitivePrize2"));
  calls();
  tap("onSlotsPraze05");
  press("onSlotsPraze03");
  EXPECT_THAT(calls(), ElementsAre("showResInfo 61000 10001"));
  back();

  const std::pair<int, Lines> cases[] = {{-1, {"0", "100", "900"}},
                                         {3, {"3", "0", "600"}},
                                         {10, {"10", "0", "0"}},
                                         {2147483647, {"2147483647", "0", "0"}}};
  for (const auto& [free, shown] : cases) {
    reply(332, wheel(fmt::format("freeDrawTimes: {}", free)));
    EXPECT_EQ((Lines{text("mTodayTimes"), text("mDraw1Spend"), text("mDraw10Spend")}), shown);
  }
  reply(332, "turnPlate { freeDrawTimes: 10 drawCost: 9223372036854775807 drawCost10: -9223372036854775808 }");
  EXPECT_EQ(text("mDraw10Spend"), "0");
}

TEST(TurnTableRules, APriceUpToWhatThePlayerHoldsIsPaid) {
  const UserBasicInfo player{.goldcoins = 100, .silvercoins = 100};
  const struct {
    shops::CurrencyId currency;
    std::int64_t cost;
    std::optional<std::string_view> refusal;
  } cases[] = {{shops::CurrencyId::GoldCoins, 100, std::nullopt},
               {shops::CurrencyId::GoldCoins, 101, "@BUYNotEnoughRMB"},
               {shops::CurrencyId::SilverCoins, 100, std::nullopt},
               {shops::CurrencyId::SilverCoins, 101, "@BUYNotEnoughDorun"},
               {shops::CurrencyId{2}, 101, std::nullopt}};
  for (const auto& each : cases) EXPECT_EQ(shops::currencyRefusal(player, each.currency, each.cost), each.refusal);
}

TEST_F(TurnTableTest, EachWheelHasItsCurrencyAndItsLimitedPrizes) {
  openWith(wheel() + wheel("cointType: 1"));
  player().goldcoins = 899;
  set("silvercoins", 19);
  reply(342, fmt::format("turnPlateType: 2 limitReward {{ {} count: 4 }}", kSword));
  EXPECT_FALSE(visible("mDefinitivePrize1"));
  tap("onDraw10time");
  tap("onUseDorun");
  tap("onRefreshPrize");
  EXPECT_THAT(notices(), ElementsAre("@BUYNotEnoughRMB", "@BUYNotEnoughDorun"));
  EXPECT_EQ(text("mDefinitivePrizeNum01"), "*4");
  EXPECT_EQ(text("mMyDiamond"), "19");

  set("silvercoins", 20);
  tap("onRefreshPrize");
  tap("onRefreshPrize");
  reply(344, "turnPlateInfo {" + wheel() + wheel("cointType: 1 freeDrawTimes: 1") + "}");
  tap("onDraw10time");
  EXPECT_THAT(sent(), ElementsAre("343 adventureId: 155 turnPlateType: 2",
                                  "333 adventureId: 155 turnPlateType: 2 drawTimes: 10"));
}

TEST_F(TurnTableTest, WithoutItsWheelNothingIsDrawn) {
  openWith("");
  for (const auto* button : {"onDraw1time", "onRefreshPrize", "onSlotsPraze01", "onSlotsHelp", "onUseDorun"})
    tap(button);
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_EQ(pages().back(), "TurnTable");
  EXPECT_TRUE(selected("mUseDorun"));
  tap("onRecharge");
  EXPECT_TRUE(isOpen("RechargePage"));
  back();
  tap("onMyPrize");
  EXPECT_THAT(sent(), ElementsAre("339 adventureId: 155 turnPlateType: 1"));
  reply(340,
        fmt::format(R"(dayprize {{ date: "d" dayPrize {{ time: "1" {0} }} dayPrize {{ time: "2" {0} }} }})", kPill));
  const auto line = [&](const char* time) { return tr("@TurnTablePrizeItem", {time, "小还丹", "2"}); };
  EXPECT_THAT(layer().state<CommonHelpPageVar>().rows(), ElementsAre(HelpRow{"d", line("1") + "\n" + line("2")}));
}

TEST_F(TurnTableTest, TheRewardWaitsForTheSpinToTheLastPrize) {
  openWith(wheel());
  tap("onDraw1time");
  // The wheel after the draw holds the pill first; the spin still lands where the wheel drawn from held it.
  reply(334,
        fmt::format("{0} {1} rewardInfo {{ {1} goldCoins: 7 }} turnPlateInfo {{ shopPoint: 9 turnPlate {{ {1} }} }}",
                    kSword, kPill));
  EXPECT_EQ(spin(), "Praze03");
  EXPECT_TRUE(blocked());
  EXPECT_EQ(text("mMySlotsPoint"), "9");
  EXPECT_EQ(player().goldcoins, 5000);
  wait(3);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(text("mTitle"), tr("@TurnTableRewardRewardTitle"));
  EXPECT_EQ(page("TurnTable").text("mMyDiamond"), "7");
}

TEST_F(TurnTableTest, AWheelLeftInMidSpinGrantsItsPrizeAndFreesTheScreen) {
  const std::function<void()> leaves[] = {[&] { back(); }, [&] { show("MainPage"); }, [&] { openActivity(157); }};
  for (int gold = 7; const auto& leave : leaves) {
    show("MainPage");
    openActivity(kActivity);
    reply(332, wheel());
    tap("onDraw1time");
    won(kPill, fmt::format("goldCoins: {}", gold));
    wait(1);
    ASSERT_TRUE(blocked());
    leave();
    EXPECT_FALSE(blocked()) << gold;
    EXPECT_EQ(player().goldcoins, gold) << gold;
    wait(3);
    EXPECT_FALSE(isOpen("GoodsShowListPage")) << gold;

    openActivity(kActivity);
    reply(332, wheel("freeDrawTimes: 1"));
    sent();
    tap("onDraw1time");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("333"))) << gold++;
    reply(334);
  }
}

TEST_F(TurnTableTest, AWheelReloadedOrCoveredByItselfInMidSpinGrantsItsPrizeAndFreesTheScreen) {
  const struct {
    const char* name;
    std::function<void()> midway;
    bool popup;  ///< The prize is listed as at the spin's end.
  } cases[] = {
      // A host may load and enter a page again without leaving it: the spin goes with the old layout.
      {"reloaded",
       [&] {
         page("TurnTable").press("qelLoad");
         page("TurnTable").press("qelEnter");
       },
       true},
      {"left and reloaded",
       [&] {
         page("TurnTable").press("qelExit");
         page("TurnTable").press("qelLoad");
         page("TurnTable").press("qelEnter");
       },
       false},
      // The same wheel pushed on top covers the one that spins, which leaves as it would for good.
      {"covered",
       [&] {
         open("TurnTable");
         EXPECT_EQ(player().goldcoins, 12);
         back();
       },
       false},
      {"covered until the spin would have stopped",
       [&] {
         open("TurnTable");
         wait(3);
         back();
       },
       false},
  };
  for (const auto& each : cases) {
    show("MainPage");
    player().goldcoins = 5000;
    openActivity(kActivity);
    reply(332, wheel());
    tap("onDraw1time");
    won(kPill, "goldCoins: 12");
    wait(1);
    ASSERT_TRUE(blocked()) << each.name;
    each.midway();
    wait(3);
    EXPECT_FALSE(blocked()) << each.name;
    EXPECT_EQ(player().goldcoins, 12) << each.name;
    EXPECT_EQ(isOpen("GoodsShowListPage"), each.popup) << each.name;
    if (isOpen("GoodsShowListPage")) tap("onConfirm");
    sent();
    reply(332, wheel("freeDrawTimes: 1"));
    tap("onDraw1time");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("333"))) << each.name;
    reply(334);
  }
}

// Only the wheel in sight spins when the wheel is open twice, and its prize is granted once: listed when the spin
// ends, at once when that wheel is left in mid-spin.
TEST_F(TurnTableTest, TheWheelOpenTwiceSpinsAndGrantsInSightAlone) {
  const Lines listed{"PushPage GoodsShowListPage", "TitleStatusChange"};
  const Lines unlisted{"TitleStatusChange"};
  const struct {
    const char* name;
    std::function<void()> midway;
    Lines granted;
  } cases[] = {
      {"it stops", [] {}, listed},
      {"the one on top closed", [&] { back(); }, unlisted},
      {"the one below closed", [&] { post(MsgAdventureRemoveItem{page("TurnTable").container().getTag()}); }, listed},
      {"both left", [&] { show("MainPage"); }, unlisted},
  };
  for (const auto& each : cases) {
    show("MainPage");
    player().goldcoins = 5000;
    openActivity(kActivity);
    reply(332, wheel());
    open("TurnTable");
    reply(332, wheel());
    messages();
    tap("onDraw1time");
    won(kPill, "goldCoins: 12");
    EXPECT_EQ(page("TurnTable", 0).timeline(), "") << each.name;
    EXPECT_EQ(page("TurnTable", 1).timeline(), "Praze03") << each.name;
    wait(1);
    each.midway();
    wait(3);
    EXPECT_FALSE(blocked()) << each.name;
    EXPECT_EQ(player().goldcoins, 12) << each.name;
    EXPECT_EQ(messages(), each.granted) << each.name;
    if (isOpen("GoodsShowListPage")) tap("onConfirm");
    sent();
  }
}

// With the wheel spinning below, the same wheel pushed on top and closed in mid-spin leaves nothing under way: the
// screen is free, and no prize granted later undoes what the player has since gained.
TEST_F(TurnTableTest, NoSpinGoesOnUnderTheWheelOnTop) {
  player().goldcoins = 5000;
  openActivity(kActivity);
  reply(332, wheel());
  tap("onDraw1time");
  won(kPill, "goldCoins: 12");
  open("TurnTable");
  reply(332, wheel("freeDrawTimes: 1"));
  tap("onDraw1time");
  won(kPill, "goldCoins: 20");
  wait(1);
  back();
  EXPECT_FALSE(blocked());
  EXPECT_EQ(player().goldcoins, 20);
  player().goldcoins = 50;  // An exchange of points, say.
  wait(5);
  EXPECT_FALSE(blocked());
  EXPECT_EQ(player().goldcoins, 50);
  EXPECT_FALSE(isOpen("GoodsShowListPage"));
}

TEST_F(TurnTableTest, NoRewardIsLostToASecondReplyOrAMissingSlot) {
  openWith(wheel());
  won(kPill, "goldCoins: 7");
  won(kPill, R"(silverCoins: "8")");
  EXPECT_EQ(player().goldcoins, 7);
  EXPECT_TRUE(isOpen("GoodsShowListPage"));
  won(kSword, "goldCoins: 900");
  EXPECT_EQ(player().silvercoins, 8);
  EXPECT_EQ(player().goldcoins, 900);
  EXPECT_FALSE(blocked());
  tap("onConfirm");
  tap("onDraw1time");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("333")));
}

// The first draw timed out, and the second's answer, a prize on no slot, comes while the first's wheel spins: both
// prizes are granted in one handler, and each goods popup that the host stacks lists its own.
TEST_F(TurnTableTest, TwoPrizesGrantedAtOnceEachListTheirOwn) {
  setHarshness({.pushStacks = true});
  openWith(wheel());
  tap("onDraw1time");
  fail(Failure::Timeout);
  tap("onDraw1time");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("333"), HasSubstr("333")));
  won(kPill, "goldCoins: 7");
  EXPECT_EQ(spin(), "Praze03");
  won(kSword, "goldCoins: 900");
  EXPECT_THAT(pages(), ElementsAre("AdventurePage", "TurnTable", "GoodsShowListPage", "GoodsShowListPage"));
  EXPECT_EQ(text("mNumber"), "1");  // The sword.
  tap("onConfirm");
  frames();
  EXPECT_EQ(text("mNumber"), "2");  // The pill.
  tap("onConfirm");
  EXPECT_FALSE(isOpen("GoodsShowListPage"));
}

TEST_F(TurnTableTest, TheLockEndsWithAnEmptyReplyAFailureOrANewVisit) {
  openWith(wheel() + R"(help: "a_b" version: 4)");
  EXPECT_EQ(get("default.AdventureHelp_155") + get("default.AdventureVersion_155"), "a_b4");
  const std::function<void()> releases[] = {[&] { reply(334); }, [&] { fail(Failure::Timeout); },
                                            [&] { replyBytes(334, "\xff"); },
                                            // The server refused it: no answer and no failure will come.
                                            [&] { reply(9999); },
                                            // It timed out while the page was closed: the entry's info releases
                                            // nothing, the failure heard while away did.
                                            [&] {
                                              show("MainPage");
                                              fail(Failure::Timeout, 333);
                                              openActivity(kActivity);
                                              EXPECT_THAT(sent(), ElementsAre(HasSubstr("bNeedUpdate: 0 version: 4")));
                                              reply(332, wheel());
                                            }};
  tap("onDraw1time");
  sent();
  for (const auto& release : releases) {
    tap("onDraw1time");
    EXPECT_THAT(sent(), IsEmpty());
    release();
    tap("onDraw1time");
    EXPECT_THAT(sent(), ElementsAre("333 adventureId: 155 turnPlateType: 1 drawTimes: 1"));
  }
}

// Answers later than any timeline: the resting timeline that a refresh or a switch of wheels plays ends before them,
// and releases nothing.
TEST_F(TurnTableTest, ARequestOnItsWayHoldsTheLockPastEveryTimeline) {
  openWith(wheel("leftFreeRefreshTimes: 2") + wheel());
  const struct {
    const char* name;
    const char* selector;
    std::function<void()> meanwhile;
    int opcode;
    std::string answer;
  } cases[] = {
      {"refresh", "onRefreshPrize", [] {}, 344, "turnPlateInfo { " + wheel("leftFreeRefreshTimes: 2") + wheel() + " }"},
      {"draw, wheels switched and back", "onDraw1time",
       [&] {
         tap("onUseDorun");
         EXPECT_EQ(spin(), "static");
         wait(0.5);
         tap("onUseDiamond");
       },
       334, ""},
  };
  for (const auto& each : cases) {
    tap(each.selector);
    EXPECT_THAT(sent(), ElementsAre(HasSubstr(std::to_string(each.opcode - 1)))) << each.name;
    wait(0.5);
    each.meanwhile();
    wait(0.5);
    tap(each.selector);
    tap(each.selector == std::string_view("onDraw1time") ? "onRefreshPrize" : "onDraw1time");
    EXPECT_THAT(sent(), IsEmpty()) << each.name;
    reply(each.opcode, each.answer);
    tap(each.selector);
    EXPECT_THAT(sent(), ElementsAre(HasSubstr(std::to_string(each.opcode - 1)))) << each.name;
    reply(each.opcode, each.answer);
  }
}

// As a real network may be: every answer a second late. Two taps 0.15 s apart send one paid refresh, and so does a
// host's page opened over the wheel and closed with a draw on its way, as the player taps on.
TEST_F(TurnTableTest, WithAnswersASecondLateOneRequestGoesAtATime) {
  setHarshness({.answerDelay = 1});
  openActivity(kActivity);
  reply(332, wheel("leftFreeRefreshTimes: 2"));
  wait(1.1);
  sent();
  tap("onRefreshPrize");
  wait(0.15);
  tap("onRefreshPrize");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("343")));
  reply(344, "turnPlateInfo { " + wheel("leftFreeRefreshTimes: 2") + " }");
  wait(1.1);

  tap("onDraw1time");
  leaveAndReturn(0.5);
  for (int i = 0; i < 4; ++i) {
    tap("onDraw1time");
    wait(0.1);
  }
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("333"), HasSubstr("331")));
}

// A draw on its way holds the lock until its own answer or its own failure, heard whatever is open: not the info that
// an entry asks for, not leaving and coming back. Whatever came while the wheel was away, it comes back usable once
// the draw is resolved, and a prize answered while it was away is the player's, granted without its popup.
TEST_F(TurnTableTest, ADrawOnItsWayEndsAtItsOwnAnswerOrFailureWhereverTheWheelIs) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { page("TurnTable").press(event); }, [&] { show("MainPage"); },
      [&] { openActivity(kActivity); });
  enum class Meanwhile { Nothing, Answered, TimedOut };
  const struct {
    const char* name;
    Meanwhile away;
    bool lostThenFailed;
  } cases[] = {
      {"nothing comes while away; the entry's info overtakes the draw's answer", Meanwhile::Nothing, false},
      {"answered while away", Meanwhile::Answered, false},
      {"timed out while away", Meanwhile::TimedOut, false},
      {"its answer lost, and failed later", Meanwhile::Nothing, true},
  };
  for (const auto& way : ways) {
    for (const auto& each : cases) {
      const auto name = fmt::format("{}, {}", way.name, each.name);
      show("MainPage");
      player().goldcoins = 5000;
      openActivity(kActivity);
      reply(332, wheel());
      tap("onDraw1time");
      sent();
      way.leave();
      if (each.away == Meanwhile::Answered) {
        fail(Failure::Timeout, 331);
        won(kPill, "goldCoins: 4900");
      }
      if (each.away == Meanwhile::TimedOut) fail(Failure::Timeout, 333);
      frames();
      way.back();
      EXPECT_THAT(sent(), ElementsAre(HasSubstr("331"))) << name;
      reply(332, wheel());
      if (each.away == Meanwhile::Nothing) {
        tap("onDraw1time");
        tap("onDraw10time");
        tap("onRefreshPrize");
        EXPECT_THAT(sent(), IsEmpty()) << name;
        if (each.lostThenFailed) {
          fail(Failure::Timeout, 333);
        } else {
          won(kPill, "goldCoins: 4900");
          EXPECT_EQ(spin(), "Praze03") << name;
          wait(3);
          tap("onConfirm");
        }
      }
      EXPECT_FALSE(blocked()) << name;
      EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
      EXPECT_EQ(player().goldcoins, each.lostThenFailed || each.away == Meanwhile::TimedOut ? 5000 : 4900) << name;
      tap("onDraw1time");
      EXPECT_THAT(sent(), ElementsAre(HasSubstr("333"))) << name;
      reply(334);
    }
  }
}

// The info that an entry asks for releases nothing, whether it was asked for before the draw or after.
TEST_F(TurnTableTest, AnInfoReleasesNothing) {
  openWith(wheel());
  page("TurnTable").press("qelExit");
  page("TurnTable").press("qelEnter");
  tap("onDraw1time");  // Drawn from the wheel last shown, its info on its way again.
  page("TurnTable").press("qelExit");
  page("TurnTable").press("qelEnter");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("331"), HasSubstr("333"), HasSubstr("331")));
  reply(332, wheel());
  reply(332, wheel());
  tap("onDraw1time");
  EXPECT_THAT(sent(), IsEmpty());
  reply(334);
  tap("onDraw1time");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("333")));
}

// A refresh's failure is not the draw's, nor a draw's the refresh's: each request holds the lock until its own.
TEST_F(TurnTableTest, AnotherRequestsFailureReleasesNothing) {
  openWith(wheel("leftFreeRefreshTimes: 2"));
  tap("onDraw1time");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("333")));
  for (const int other : {343, 331, 339}) fail(Failure::Timeout, other);
  tap("onDraw1time");
  tap("onRefreshPrize");
  EXPECT_THAT(sent(), IsEmpty());
  fail(Failure::Timeout, 333);
  tap("onRefreshPrize");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("343")));
  fail(Failure::Timeout, 333);
  tap("onDraw1time");
  EXPECT_THAT(sent(), IsEmpty());
  reply(344, "turnPlateInfo { " + wheel("leftFreeRefreshTimes: 2") + " }");
  tap("onDraw1time");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("333")));
}

// A host may fail a request that cannot be sent as it is sent: the draw or refresh then holds no lock, as its failure
// has come already.
TEST_F(TurnTableTest, ARequestThatFailsAsItIsSentHoldsNoLock) {
  openWith(wheel("leftFreeRefreshTimes: 2"));
  for (const char* press : {"onRefreshPrize", "onDraw1time"}) {
    standIn().stage().connection.onRequest = [this](int opcode) {
      standIn().stage().connection.fail(Failure::SendFailed, opcode);
    };
    tap(press);
    standIn().stage().connection.onRequest = nullptr;
    EXPECT_THAT(sent(), ElementsAre(HasSubstr(press == std::string_view("onDraw1time") ? "333" : "343"))) << press;
    tap("onRefreshPrize");
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("343"))) << press;
    reply(344, "turnPlateInfo { " + wheel("leftFreeRefreshTimes: 2") + " }");
  }
}

TEST_F(TurnTableTest, ThePointsAndTheLimitsCapAnExchange) {
  openShop(
      "point: 250 item { canGet: 1 needPoint: 100 } item { canGet: 1 needPoint: 100 leftCount: 1 } "
      "item { canGet: 1 needPoint: 100 personalLimitCount: 0 } item { canGet: 1 } item { canGet: 2 needPoint: 1 }");
  EXPECT_THAT(rowKeys(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(row(1).text("mRewardDes"), "");
  EXPECT_EQ(row(3).text("mSlotsItemNum1"), tr("@PersonalLimitCount", {"0"}));
  EXPECT_FALSE(row(5).enabled("mRecieve"));
  row(4).tap("onRecieve");
  EXPECT_FALSE(isOpen("AddCountPage"));
  for (const auto& [key, most] : {std::pair{1, 2}, {2, 1}, {3, 0}}) {
    row(key).tap("onRecieve");
    EXPECT_EQ(layer().state<AddCountState>().maxNum, most);
    tap("onConfirm");
    EXPECT_EQ(sent().size(), most > 0 ? 1U : 0U);
  }
}

TEST_F(TurnTableTest, ARenewedShopOpensAtTheTopUntilAnExchangeHasBeenPressed) {
  std::string articles;
  for (int i = 0; i < 20; ++i) articles += "item { canGet: 1 } ";
  openShop(articles);
  auto& list = dynamic_cast<ScrollView&>(node("mSlotsScrollView"));
  const float top = list.getContentOffset().y;
  list.setContentOffset({0, 0});
  reply(352, articles);
  EXPECT_EQ(list.getContentOffset().y, top);

  row(19).tap("onRecieve");
  const float pressedAt = list.getContentOffset().y;
  ASSERT_NE(pressedAt, top);
  reply(352, articles);
  EXPECT_EQ(list.getContentOffset().y, pressedAt);
}

TEST_F(TurnTableTest, AnExchangeSurvivesAPushUnderThePicker) {
  openShop("point: 250 item { id: 8 canGet: 1 needPoint: 100 }");
  row(1).tap("onRecieve");
  reply(352, "point: 1");
  EXPECT_EQ(page("TurnTableShop").text("mScore"), "250");
  tap("onAddNum");
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre("337 adventureId: 155 id: 8 count: 2"));
  reply(338, fmt::format("rewardInfo {{ {} }} pointShopInfo {{ point: 50 item {{ needPoint: 6 }} }}", kPill));
  tap("onConfirm");
  EXPECT_EQ(text("mScore"), "50");
  EXPECT_EQ(row(1).text("mScoreNeed"), "6");
  tap("onClose");
  EXPECT_EQ(text("mMySlotsPoint"), "50");
}

// A points exchange answered while the wheel beneath the shop is away, by each way: the goods are the player's by the
// next frame, with no goods popup, and the points follow the answer.
TEST_F(TurnTableTest, APointsExchangeAnsweredWhileTheWheelIsAwayIsKept) {
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { page("TurnTable").press(event); }, [&] { show("MainPage"); },
      [&] { openActivity(kActivity); });
  int gold = 100;
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    show("MainPage");
    openActivity(kActivity);
    reply(332, wheel());
    tap("onPointShop");
    sent();
    reply(336, "point: 250 item { id: 8 canGet: 1 needPoint: 100 }");
    row(1).tap("onRecieve");
    tap("onConfirm");
    EXPECT_THAT(sent(), ElementsAre("337 adventureId: 155 id: 8 count: 1")) << name;
    away([&] { reply(338, fmt::format("rewardInfo {{ goldCoins: {} }} pointShopInfo {{ point: 150 }}", ++gold)); });
    EXPECT_EQ(player().goldcoins, gold) << name;
    EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
    EXPECT_EQ(layer().state<shops::TurnTableShopVar>().point, 150) << name;
    sent();
  }
}

}  // namespace
}  // namespace qel
