/*
 * Plays the planet map, activity 180, with its attack popup and its fight reports against scripted
 * server replies. openMap takes the two entry requests and answers with a page of five planets;
 * openHolding adds an own planet and openReports goes on to the mail list. Tests then tap, reply
 * and let time pass, and compare requests, widgets and the named timers HoldPlanet and Planet1 to
 * Planet5. The own planet has a count down of its own beside that of its place on the page, and
 * much of the checking is about keeping the two in step. Reading sent() empties it, so a list
 * covers only the requests since the last reading.
 */
#include <climits>

#include <fmt/core.h>

#include "qel/planets/install.h"
#include "tests/support/page_test.h"

namespace qel {
namespace {

// The map asks with 0 and the reports with 1, so the flag tells which of them sent the request.
constexpr auto kMailRequest = "30811 isRefreshReadTime: 0";

/// Planet 12 is held for 100 seconds and planet 14 for 300; the others are empty.
std::string planetsOf(int field, int page, int count = 5) {
  std::string text;
  // A whole page is five planets; other counts serve to build pages that must be ignored. Place
  // and id go together, 11 to 15, and at % 4 + 1 gives the types 2, 3, 4, 1, 2.
  for (int at = 1; at <= count; ++at) {
    text +=
        fmt::format("planet {{ id: 1{0} areaType: {1} pageId: {2} location: {0} plantType: {3} {4} }} ", at, field,
                    page, at % 4 + 1,
                    at % 2 ? "state: 1 consumeDiamond: 20 IncomeStr: 'a,b' bonusItemStr: '11001_1001_5,61000_10001_2'"
                           : fmt::format("state: 2 playerLevel: 9 playerName: 'Ann' period: {}", at * 100 - 100));
  }
  return text;
}

std::string pageRequest(int field, int page) { return fmt::format("30803 areaType: {} pageId: {}", field, page); }

struct PlunderTest : PageTest {
  PlunderTest() : PageTest(planets::install) {}

  void openMap(int page = 1, std::string_view own = "") {
    openActivity(180);
    EXPECT_THAT(sent(), ElementsAre("30801 default: 1", kMailRequest));
    reply(30802, fmt::format("areaType: 1 curPage: {} normalAreaMaxPage: 14 advencedAreaMaxPage: 6 {} {}", page, own,
                             planetsOf(1, page)));
  }

  // The own period equals that of planet 12 on the page, so both count downs end together.
  void openHolding() { openMap(1, "myPlanetId: 12 period: 100 occupyPlanetType: 3"); }

  void openReports(const std::string& mails) {
    openMap();
    tap("onMail");
    EXPECT_THAT(sent(), ElementsAre("30811 isRefreshReadTime: 1"));
    reply(30812, mails);
  }

  std::int64_t secondsLeft(std::string_view key) { return host().timers.getTimeLeft(key); }
  // The variable is set on the way into a fight or replay and tells whether the opponent is a
  // player.
  bool againstNatives() { return host().blackBoard.getVarible("PlanetPlunderEmptyPlanet") == "emptyPlanet"; }
};

TEST_F(PlunderTest, ThePageButtonsShowTheSegmentOfThePage) {
  openMap();
  // Pages come in segments of six: page 14 lies in the one from 13, so it is button 2, and with 14
  // pages only two buttons show. Field 2 has just six pages and therefore no arrows.
  const struct {
    int field, page, first, selected, shown;
    bool left, right;
  } cases[] = {{1, 6, 1, 6, 6, false, true},
               {1, 7, 7, 1, 6, true, true},
               {1, 14, 13, 2, 2, true, false},
               {2, 3, 1, 3, 6, false, false}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.page);
    reply(30804, planetsOf(expected.field, expected.page));
    EXPECT_EQ(enabled("mLeftBtn"), expected.left);
    EXPECT_EQ(enabled("mRightBtn"), expected.right);
    EXPECT_EQ(selected("mHardPlanet"), expected.field == 2);
    for (int button = 1; button <= 6; ++button) {
      // Hidden buttons are numbered too: on page 14 they run on to 18.
      EXPECT_EQ(text(fmt::format("mRegionalNum{}", button)), std::to_string(expected.first + button - 1));
      EXPECT_EQ(selected(fmt::format("mRegionalBtn{}", button)), button == expected.selected);
      EXPECT_EQ(visible(fmt::format("mContentBtn{}", button)), button <= expected.shown);
    }
  }
}

TEST_F(PlunderTest, TheFieldsPageCountDecidesTheButtonsAndTheRightArrow) {
  openMap();
  const struct {
    int pages, page, shown;
    bool right;
  } cases[] = {{0, 1, 0, false}, {6, 2, 6, false}, {7, 1, 6, true}, {7, 7, 1, false}};
  // Six pages still fit one segment, so the right arrow needs a seventh; with none at all no
  // button shows.
  for (const auto& expected : cases) {
    SCOPED_TRACE(fmt::format("{} of {}", expected.page, expected.pages));
    reply(30802, fmt::format("areaType: 1 curPage: {} normalAreaMaxPage: {} {}", expected.page, expected.pages,
                             planetsOf(1, expected.page)));
    EXPECT_EQ(enabled("mRightBtn"), expected.right);
    for (int button = 1; button <= 6; ++button) {
      EXPECT_EQ(visible(fmt::format("mContentBtn{}", button)), button <= expected.shown) << button;
    }
  }
  // On the last segment the right arrow is disabled, and even its event, sent directly, must not
  // ask for a page.
  press("onRightBtn");
  tap("onLeftBtn");
  EXPECT_THAT(sent(), ElementsAre(pageRequest(1, 1)));
}

TEST_F(PlunderTest, TheArrowsStayWithinTheField) {
  openMap(8);
  // No reply comes between the taps, so each step counts from the page last asked for: from 8 back
  // to 1, nothing, 3, on to 7, then 13, and nothing beyond the last segment. Counting from page 8
  // would ask for page 1 twice.
  for (const auto* button : {"onLeftBtn", "onLeftBtn", "onRegionalBtn3", "onRightBtn", "onRightBtn", "onRightBtn"}) {
    tap(button);
  }
  EXPECT_THAT(sent(), ElementsAre(pageRequest(1, 1), pageRequest(1, 3), pageRequest(1, 7), pageRequest(1, 13)));
}

TEST_F(PlunderTest, ATabChangesTheFieldOnlyWithItsReply) {
  openMap();
  tap("onHardPlanet");
  fail(Failure::Timeout);
  tap("onPlanet1");
  // With the popup open this is its attack button and no longer the map's tab. The attack goes to
  // field 1, since the request for field 2 failed.
  tap("onEasyPlanet");
  EXPECT_THAT(sent(), ElementsAre(pageRequest(2, 1), "30805 areaType: 1 id: 11"));
}

TEST_F(PlunderTest, ASearchAsksForTheFieldsTypesAndMarksTheFind) {
  openMap();
  tap("onSearchPlanet");
  tap("onLowPlanet");
  // The find lies in the other field, so the next search must ask there: the top type is 2 in its
  // areaType and 4 in its plantType.
  reply(30810, "location: 5 " + planetsOf(2, 4));
  tap("onSeniorPlanet");
  EXPECT_THAT(sent(), ElementsAre("30809 areaType: 1 plantType: 1", "30809 areaType: 2 plantType: 4"));
  EXPECT_EQ(image("mShowHoldPlanet3"), "planets/rare.png");
  EXPECT_TRUE(visible("mOccupation5"));
  frames(5);
  EXPECT_TRUE(visible("mPlanetPrompt"));
  EXPECT_EQ(text("mResourcesName"), tr("@ResourcesArea", {"4"}));
  // The prompt goes away by itself within two seconds.
  wait(2);
  EXPECT_FALSE(visible("mPlanetPrompt"));

  tap("onHoldPlanet");
  EXPECT_THAT(notices(), ElementsAre("@PlanetPlunderNotHold"));
  EXPECT_FALSE(visible("mSearchContent"));
}

TEST_F(PlunderTest, WithoutAWholePageNothingHappens) {
  openActivity(180);
  sent();
  // Four planets are not a whole page. Each of these replies has to be dropped entirely, so the
  // buttons below have no page to work from.
  for (const int opcode : {30802, 30804, 30810, 30814}) reply(opcode, planetsOf(1, 1, 4));
  for (const auto* button :
       {"onHardPlanet", "onRegionalBtn2", "onRightBtn", "onHoldPlanet", "onLowPlanet", "onPlanet1", "onExplainBtn"}) {
    press(button);
  }
  frames(2);
  EXPECT_THAT(pages(), ElementsAre("AdventurePage", "PlanetPlunderPage"));
  // The popup is opened without a planet having been picked, so its attack button has nothing to
  // send.
  open("PlanetPlunderPopUpPage");
  tap("onEasyPlanet");
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(PlunderTest, PageNumbersOutOfRangeAreNeverRequested) {
  openMap();
  // INT_MAX is the first page of a segment, as 2147483646 divides by six, so its sixth button
  // would stand for a page five above the largest int. INT_MIN tries the same at the lower end,
  // where stepping back would overflow.
  reply(30810, "location: 99 " + planetsOf(7, INT_MAX, 6));
  press("onRegionalBtn6");
  reply(30804, planetsOf(1, INT_MIN));
  press("onLeftBtn");
  press("onRegionalBtn1");
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PlunderTest, TheOwnOccupationRunsOutOnce) {
  openHolding();
  frames();
  EXPECT_EQ(text("mPlunderCD"), "00:01:40");
  EXPECT_EQ(text("mPlanetName2"), "Lv9 Ann");
  EXPECT_TRUE(visible("mOccupation2"));
  wait(3);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);

  // HoldPlanet and Planet2 both run out here, yet only one page request and one mail request may
  // follow.
  wait(102);
  EXPECT_THAT(sent(), ElementsAre(pageRequest(1, 1), kMailRequest));
  EXPECT_FALSE(visible("mPlunderCD") || visible("mOccupation2"));
  EXPECT_EQ(image("mShowHoldPlanet"), "planets/low.png");
  EXPECT_EQ(text("mPlanetName2"), tr("@PlanetPlunderHighPlanet"));
  EXPECT_EQ(text("mPlanetName4"), "Lv9 Ann");
  // Another player's occupation ends without a request: the place just takes the name of its empty
  // planet.
  wait(200);
  EXPECT_EQ(text("mPlanetName4"), tr("@PlanetPlunderLowPlanet"));
  reply(30804, planetsOf(1, 2));
  wait(2);
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PlunderTest, TheDelayedMailRequestGoesWithTheMap) {
  openHolding();
  // The page is asked for as soon as the time is up and the mails a little later; leaving the map
  // in between must drop the second request.
  wait(100.5);
  EXPECT_THAT(sent(), ElementsAre(pageRequest(1, 1)));
  show("MainPage");
  wait(2);
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PlunderTest, AnOccupationThatEndsOutOfSightAsksForThePageOnShowAndStaysReachable) {
  openMap(3, "myPlanetId: 99 period: 5");
  // The own planet is in field 1 on page 3 while field 2, page 4 is on show. The end refreshes the
  // page on show, but the hold button still leads to where the planet was.
  reply(30804, planetsOf(2, 4));
  wait(7);
  tap("onHoldPlanet");
  EXPECT_THAT(sent(), ElementsAre(pageRequest(2, 4), kMailRequest, pageRequest(1, 3)));

  tap("onPlanet3");
  // A planet won in field 2 replaces the remembered place, so the hold button now leads to page 4
  // there.
  reply(30806, "occupyResult: 2 planet { id: 13 areaType: 2 pageId: 4 location: 3 period: 5 }");
  wait(7);
  tap("onHoldPlanet");
  EXPECT_THAT(sent(), ElementsAre(kMailRequest, pageRequest(2, 4), kMailRequest, pageRequest(2, 4)));
}

TEST_F(PlunderTest, AWonPlanetRestartsOnlyItsOwnCountDowns) {
  openMap();
  // The half second keeps the later readings off a tick: 69.5 seconds left read as 70.
  wait(30.5);
  tap("onPlanet3");
  frames();
  EXPECT_TRUE(againstNatives());
  // Both texts come from the planet's strings: '11001_1001_5,61000_10001_2' becomes two names with
  // their counts, and the second part of 'a,b' goes to the second label.
  EXPECT_EQ(text("mArticleName"), "元宝*5,小还丹*2");
  EXPECT_EQ(text("mCaptureTimeForGold2"), "b");
  EXPECT_EQ(text("mCD"), tr("@PlanetPlunderNoStr"));
  EXPECT_TRUE(visible("mConsumeGold"));
  tap("onEasyPlanet");
  EXPECT_THAT(calls(), ElementsAre("addRebuildPages AdventurePage 2"));

  reply(30806, "occupyResult: 2 planet { id: 13 areaType: 1 pageId: 1 location: 3 plantType: 4 state: 2 period: 50 }");
  EXPECT_THAT(sent(), ElementsAre("30805 areaType: 1 id: 13", kMailRequest));
  EXPECT_TRUE(visible("mOccupation3"));
  EXPECT_EQ(image("mShowHoldPlanet"), "planets/rare.png");
  // The won planet's 50 seconds start both its own count down and that of its place; planet 2
  // keeps the 70 it had left.
  EXPECT_EQ(secondsLeft("HoldPlanet"), 50);
  EXPECT_EQ(secondsLeft("Planet3"), 50);
  EXPECT_EQ(secondsLeft("Planet2"), 70);
  show("MainPage");
  EXPECT_FALSE(host().timers.hasKey("HoldPlanet"));
}

TEST_F(PlunderTest, ClosingLosingOrAnEmptyReplyLeavesTheOwnPlanetAlone) {
  openHolding();
  wait(30.5);
  tap("onPlanet4");
  EXPECT_FALSE(againstNatives());
  tap("onClose");
  // A lost fight, a win without a planet and an empty answer to giving up only close the popup.
  // The period of 9 in the lost one must not reach Planet4, which stays at 300 - 30.
  for (const auto& [opcode, fields] :
       {std::pair{30806, "occupyResult: 1 planet { id: 14 period: 9 }"}, {30806, "occupyResult: 2"}, {30808, ""}}) {
    tap("onPlanet4");
    reply(opcode, fields);
    EXPECT_FALSE(isOpen("PlanetPlunderPopUpPage"));
  }
  EXPECT_TRUE(visible("mOccupation2"));
  EXPECT_EQ(secondsLeft("HoldPlanet"), 70);
  EXPECT_EQ(secondsLeft("Planet4"), 270);
}

TEST_F(PlunderTest, TheOwnPlanetCanBeGivenUpWhileItIsHeld) {
  openHolding();
  tap("onPlanet2");
  frames();
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  EXPECT_FALSE(visible("mConsumeGold"));
  tap("onGiveUpButton");
  EXPECT_THAT(sent(), ElementsAre("30807 default: 1"));
  reply(30808, "planet { id: 12 areaType: 1 pageId: 1 location: 2 plantType: 3 state: 1 }");
  EXPECT_FALSE(visible("mPlunderCD") || visible("mOccupation2"));
  EXPECT_EQ(secondsLeft("Planet2"), 0);

  // Held again, the planet now runs out while its popup is open, and the popup has to change from
  // giving up to occupying.
  reply(30802, "myPlanetId: 12 period: 100 " + planetsOf(1, 1));
  tap("onPlanet2");
  wait(101);
  EXPECT_FALSE(visible("mGiveUpNode"));
  EXPECT_EQ(text("mHold"), tr("@PlanetPlunderOccupy"));
  EXPECT_EQ(text("mClassAndName"), tr("@PlanetPlunderNoStr"));
}

TEST_F(PlunderTest, AnEnteredMapKeepsItsSearchBarAndAsksAgain) {
  openMap();
  tap("onSearchPlanet");
  show("MainPage");
  openActivity(180);
  EXPECT_THAT(sent(), ElementsAre("30801 default: 1", kMailRequest));
  EXPECT_TRUE(visible("mSearchContent"));
}

TEST_F(PlunderTest, AfterTheFightTheRebuiltMapShowsTheWonPlanet) {
  openMap();
  tap("onPlanet3");
  tap("onEasyPlanet");
  reply(30806, "occupyResult: 2 planet { id: 13 areaType: 1 pageId: 1 location: 3 plantType: 4 state: 2 period: 50 }");
  EXPECT_THAT(sent(), ElementsAre("30805 areaType: 1 id: 13", kMailRequest));
  fight();
  EXPECT_THAT(pages(), ElementsAre("AdventurePage", "PlanetPlunderPage"));
  EXPECT_THAT(sent(), ElementsAre("30801 default: 1", kMailRequest));
  // The 50 seconds of the win are gone with the old map. The count down returns only with the
  // rebuilt map's own reply, at the 40 it names.
  EXPECT_FALSE(host().timers.hasKey("HoldPlanet"));
  reply(30802, "areaType: 1 curPage: 1 myPlanetId: 13 period: 40 occupyPlanetType: 4 " + planetsOf(1, 1));
  EXPECT_TRUE(visible("mOccupation3"));
  EXPECT_EQ(secondsLeft("HoldPlanet"), 40);
}

TEST_F(PlunderTest, AReplayRebuildsTheReportsAboveTheMap) {
  openReports(R"(sysMsg { eventTime: 1 msgInfo: '{"id":16,"p1":"Ann","b":4}' })");
  row(1).tap("onViewBtn");
  reply(10024, "recordId: 4");
  EXPECT_THAT(pages(), Contains("FightPage"));
  back();
  EXPECT_THAT(pages(), ElementsAre("AdventurePage", "PlanetPlunderPage", "PlanetPlunderFightReport"));
  // b in the mail's JSON is the record to replay. Afterwards the map and the reports are built
  // anew, so both send their entry requests again.
  EXPECT_THAT(sent(), ElementsAre("10023 recordId: 4", "30801 default: 1", kMailRequest, "30811 isRefreshReadTime: 1"));
}

TEST_F(PlunderTest, AMailListReachesTheMapAndTheReportsAlike) {
  openReports("sysMsg { eventTime: 1 } sysMsg { eventTime: 2 } readTime: 1");
  EXPECT_THAT(rowKeys(), ElementsAre(2, 1));
  EXPECT_EQ(page("PlanetPlunderPage").text("mMainTopSubNodeNum"), "1");
  // An empty list clears the reports' rows but brings no readTime, and the map's badge stays as it
  // was.
  reply(30812, "");
  EXPECT_THAT(rowKeys(), IsEmpty());
  EXPECT_TRUE(page("PlanetPlunderPage").visible("mMainTopSubNode"));
}

TEST_F(PlunderTest, AClaimedRowOffersItsClaimAgainWhenItIsDrawnAnew) {
  std::string mails;
  for (int mail = 1; mail <= 60; ++mail) {
    mails += fmt::format(R"(sysMsg {{ eventTime: {} relationId: {} msgInfo: '{{"id":13}}' }})", mail, mail);
  }
  openReports(mails);
  row(60).tap("onRewardBtn");
  EXPECT_THAT(sent(), ElementsAre("91 id: 60 msgType: 0"));
  EXPECT_FALSE(row(60).canTap("onRewardBtn"));
  // Reading row 1 scrolls the long list, so row 60 loses its view. When it is drawn again nothing
  // recalls the claim that is still unanswered, and its button is enabled.
  EXPECT_TRUE(row(1).canTap("onRewardBtn"));
  EXPECT_TRUE(row(60).canTap("onRewardBtn"));
}

TEST_F(PlunderTest, TheGoldPriceShowsOnlyWhenItIsPaid) {
  openMap(1, "myPlanetId: 13 period: 100");
  const struct {
    int id;
    bool free, shown;
  } cases[] = {{91, false, true}, {91, true, false}, {13, false, false}};
  // The price is hidden for a free attack and for the own planet, 13. The other places are 92 to
  // 95, so 13 is on the page only in the last case.
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.id);
    std::string planets;
    for (int at = 1; at <= 5; ++at) {
      planets += fmt::format(
          "planet {{ id: {} areaType: 1 pageId: 1 location: {} plantType: 1 state: 1 consumeDiamond: 35 isFree: {} }}",
          at == 1 ? expected.id : 90 + at, at, at == 1 && expected.free);
    }
    reply(30804, planets);
    tap("onPlanet1");
    EXPECT_EQ(visible("mConsumeGold"), expected.shown);
    EXPECT_EQ(visible("mGiveUpNode"), expected.id == 13);
    tap("onClose");
  }
}

TEST_F(PlunderTest, TheBadgeCountsTheMailsAfterTheReadTime) {
  openMap();
  // The times need more than 32 bits. Only mails strictly later than readTime count, so one of the
  // two is left; a list without a readTime keeps the earlier one, and a readTime equal to the
  // newest mail hides the badge.
  const std::string mails = "sysMsg { eventTime: 5000000000 } sysMsg { eventTime: 5000000001 } ";
  reply(30812, mails + "readTime: 5000000000");
  reply(30812, mails);
  EXPECT_EQ(text("mMainTopSubNodeNum"), "1");
  reply(30812, mails + "readTime: 5000000001");
  EXPECT_FALSE(visible("mMainTopSubNode"));
}

TEST_F(PlunderTest, EachKindOfMailHasItsRowAndItsButtons) {
  setText("@SysMsg_13", "#v1#|#v2#");
  setText("@SysMsg_14", "#v1#|#v2#|#v3#");
  openReports(R"(
      sysMsg { eventTime: 3 msgInfo: '{"id":15,"p1":"NPC","b":9007199254740993}' }
      sysMsg { eventTime: 1 msgInfo: '{"id":13,"p1":"605"}' relationId: 7 msgType: 8
               reward { itemType: 11001 itemId: 1001 count: 5 } }
      sysMsg { eventTime: 2 msgInfo: '{"id":14,"p1":"NPC","p2":5,"b":4}' oprType: 1 uId: 77 })");
  EXPECT_THAT(rowKeys(), ElementsAre(3, 2, 1));
  // p1 is a number of seconds in this kind: 605 is 10 minutes and 5 seconds. In the next one p2 is
  // the time, and its third part is empty as that mail has no reward.
  EXPECT_EQ(row(1).text("mContent"), "共10分5秒|元宝*5");
  EXPECT_EQ(row(2).text("mContent"), "NPC|共5秒|");
  EXPECT_FALSE(row(1).canTap("onViewBtn") || row(2).canTap("onRewardBtn") || row(3).canTap("onRewardBtn"));

  row(1).tap("onRewardBtn");
  EXPECT_FALSE(row(1).canTap("onRewardBtn"));
  reply(92, "rewardInfo { goldCoins: 5005 }");
  row(3).tap("onViewBtn");
  // Both replayed mails name NPC, yet only the one with id 15 counts as a fight against natives.
  EXPECT_TRUE(againstNatives());
  EXPECT_THAT(calls(), ElementsAre("addRebuildPages AdventurePage 2", "addRebuildPages PlanetPlunderFightReport 1"));
  row(2).tap("onViewBtn");
  EXPECT_FALSE(againstNatives());
  row(2).tap("onAttackBtn");
  reply(30814, "location: 4 " + planetsOf(2, 3));
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the record id must stay an
  // integer from the JSON to the request.
  EXPECT_THAT(sent(), ElementsAre("91 id: 7 msgType: 8", "10023 recordId: 9007199254740993", "10023 recordId: 4",
                                  "30813 playerId: 77", kMailRequest));
  EXPECT_TRUE(visible("mOccupation4"));
  EXPECT_EQ(text("mGoldNum"), "5005");
}

TEST_F(PlunderTest, AMailsTextIsWrappedAtFifteenCharacters) {
  setText("@SysMsg_16", "#v1#");
  openReports(R"(sysMsg { msgInfo: '{"id":16,"p1":"一二三四五六七八九十一二三四五六七八九十"}' })");
  // The limit counts characters and not bytes, which are three for each of these in UTF-8: twenty
  // characters break into fifteen and five.
  EXPECT_EQ(row(1).text("mContent"), "一二三四五六七八九十一二三四五\n六七八九十");
}

TEST_F(PlunderTest, RecycledRowsTakeTheLookOfTheirMail) {
  // The last three have an id of the wrong type, an unknown id and broken JSON; each still gets a
  // row, without a title. 1e300 is a duration that no integer can hold.
  const struct {
    const char* json;
    const char* title;
  } kinds[] = {{R"({"id":13,"p1":1e300})", "@PlanetPlunderTimeOver"},
               {R"({"id":14})", "@PlanetPlunderDefeat"},
               {R"({"id":15})", "@PlanetPlunderWin"},
               {R"({"id":16})", "@PlanetPlunderLose"},
               {R"({"id":"13"})", nullptr},
               {R"({"id":17})", nullptr},
               {"[", nullptr}};
  std::string mails;
  for (int mail = 0; mail < 100; ++mail) {
    mails += fmt::format("sysMsg {{ eventTime: {} msgInfo: '{}' }}", mail, kinds[mail % 7].json);
  }
  openReports(mails);
  EXPECT_LE(rowViews(), 40);
  // Going through the whole list makes the few views pass between kinds, so a title or the LoseC
  // layout left from an earlier mail would show up in a row of another kind.
  for (int mail = 99; mail >= 0; --mail) {
    const char* title = kinds[mail % 7].title;
    auto view = row(mail + 1);
    EXPECT_EQ(view.text("mMailTitle"), title ? tr(title) : "") << mail;
    EXPECT_EQ(view.layout().find("LoseC") != std::string::npos, mail % 7 == 3) << mail;
    EXPECT_EQ(view.text("mMailTime"), host().maths.formatTimeToDate(mail));
  }
}

}  // namespace
}  // namespace qel
