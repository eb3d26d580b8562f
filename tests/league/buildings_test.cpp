// Donating, upgrading a building and worshipping.
#include <fmt/core.h>

#include "tests/league/league_test.h"

namespace qel::league {
namespace {

struct LeagueBuildings : LeagueTest {
  // The league starts with hall 3, temple 2, shop 2 and battle 3, and is itself at level 3.
  // Requests and the blackboard number these buildings 1 to 4 in that order.
  LeagueBuildings() { enterLeague(); }
};

TEST_F(LeagueBuildings, TheDaysDonationDisablesTheTiers) {
  tap("onHall");
  reply(40034, R"(allianceDatingPro { allianceContribution: 50 level: 2
                  dynamicMsg { playerName: "first" } dynamicMsg { playerName: "last" param: "500" } })");
  // The hall is held at level 3, but the cost shown is that of the reply's level 2.
  EXPECT_EQ(text("mUpgradeNum"), "4000") << "the reply's level counts";
  EXPECT_EQ(text("mContributeNum3"), "3000");
  // The newest message, last in the reply, heads the list.
  EXPECT_EQ(rowAt(0).text("mPlayerName") + rowAt(0).text("mAddConstruction"), "last500");
  EXPECT_THAT(calls(), IsEmpty());
  tap("onConstruction2");
  EXPECT_THAT(sent(), ElementsAre("40033 version: 1", "40019 type: 2"));

  // The reply carries no gold. The page takes the amount from the player when it redraws, so it is
  // changed beforehand.
  player().goldcoins = 4980;
  // isBuild marks the day's donation as made, which turns off all three tiers and refreshes the
  // red flag. Level 6 is the highest, so the cost gives way to a text.
  reply(40020, "allianceDatingPro { allianceContribution: 550 level: 6 isBuild: true }");
  EXPECT_EQ(ownLeague().buildValue, 550);
  EXPECT_EQ(text("mGold"), "4980");
  EXPECT_EQ(text("mUpgradeNum"), tr("@LeagueBuildingLevelMax"));
  EXPECT_FALSE(enabled("mConstructionBtn1") || enabled("mConstructionBtn2") || enabled("mConstructionBtn3"));
  EXPECT_THAT(calls(), ElementsAre("refreshRedFlagByNetWork"));
  // A reply without messages empties the list instead of keeping the old rows.
  EXPECT_EQ(rowViews(), 0);
  frames();
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);

  press("onBackBtn");
  // Going back pushes the league's home on top, and the hall's page stays below it.
  EXPECT_THAT(pages(), ElementsAre("MainPage", "LeagueBuildPage", "LeagueHomePage"));
}

TEST_F(LeagueBuildings, OnlyTheHallsUpgradeRaisesTheLeaguesLevel) {
  tap("onLeagueShopUpgrade");
  EXPECT_EQ(text("mLevelUpTex"), tr("@LevelUpTex2", {"2", tr("@LeagueShopName")}));
  // From level 2 the popup offers level 3 and its cost.
  EXPECT_EQ(text("mLevelUpSpend") + '>' + text("mLevelUpNum"), "5000>3");
  tap("onConfirm");
  reply(40018, "level: 5 buildValue: 6000");
  // The new level is the one in the reply, 5, and not the held 2 plus one. The league itself stays
  // at 3.
  EXPECT_EQ(text("mLeagueShopLevel") + text("mLevel"), "53");

  tap("onHallUpgrade");
  tap("onConfirm");
  reply(40018, "level: 4 buildValue: 0");
  // For the hall the same reply sets both numbers, and the member limit on the next lines is that
  // of the new level.
  EXPECT_EQ(text("mHallLevel") + text("mLevel"), "44");
  EXPECT_EQ(text("mMemberCount"), "6/35");
  EXPECT_FALSE(visible("mTempleUpgradeNode"));
  EXPECT_THAT(sent(), ElementsAre("40017 type: 3", "40017 type: 1"));
  EXPECT_EQ(notices(), Lines(2, "@LeagueBuildLevelupSuccess"));
}

TEST_F(LeagueBuildings, ThePopupNamesEachBuildingAtItsLevel) {
  const struct {
    const char* kind;
    const char* name;
    const char* level;
  } cases[] = {{"1", "@LeagueHall", "3"}, {"2", "@DragonHall", "2"}, {"4", "@LeagueCareer", "3"}};
  for (const auto& one : cases) {
    setBlackBoard("LeagueBuildLevelupType", one.kind);
    open("LeagueBuildLevelupPage");
    EXPECT_EQ(text("mLevelUpTex"), tr("@LevelUpTex2", {one.level, tr(one.name)})) << one.kind;
    // Closed each time, so that the next kind is read by a fresh entry.
    close("LeagueBuildLevelupPage");
  }
}

// Pushed over itself for another building, the popup below upgrades its own when uncovered.
TEST_F(LeagueBuildings, ThePopupOverItselfAndTheOneBelowEachUpgradeTheirOwnBuilding) {
  setBlackBoard("LeagueBuildLevelupType", "1");
  show("LeagueBuildLevelupPage");
  setBlackBoard("LeagueBuildLevelupType", "2");
  open("LeagueBuildLevelupPage");
  EXPECT_EQ(text("mLevelUpTex"), tr("@LevelUpTex2", {"2", tr("@DragonHall")}));
  // The blackboard was last set to 2 for the upper popup. Uncovering must bring the lower one back
  // to kind 1 before its button is pressed, because the press uses the kind held at that moment.
  back();
  EXPECT_EQ(text("mLevelUpTex"), tr("@LevelUpTex2", {"3", tr("@LeagueHall")}));
  sent();
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre(HasSubstr("type: 1")));
}

// The kind is read each time it is needed: as the popup enters, at the press and again at the reply.
TEST_F(LeagueBuildings, ThePopupReadsItsBuildingEachTimeItIsNeeded) {
  tap("onLeagueShopUpgrade");
  setBlackBoard("LeagueBuildLevelupType", "4");
  sent();
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre("40017 type: 4"));
  setBlackBoard("LeagueBuildLevelupType", "1");
  // The reply does not say which building it is for, so the kind of this moment, 1, decides: the
  // hall rises although the request named 4.
  reply(40018, "level: 4 buildValue: 0");
  EXPECT_EQ(text("mHallLevel") + text("mLevel"), "44");
  EXPECT_EQ(league().getBuildLevelByType(LeagueBuildType::Battle), 3);
}

TEST_F(LeagueBuildings, ThePopupDrawsNothingForAnUnknownOrFinishedBuilding) {
  // Level 6 is the last, so kind 1 is valid here but has no next level to offer.
  league().setBuildLevelByType(LeagueBuildType::Hall, 6);
  // 0 and 5 lie just outside the kinds 1 to 4, and 4294967295 is the largest unsigned 32-bit
  // number, which a narrowing to int would turn into -1.
  for (const auto* kind : {"0", "1", "5", "4294967295"}) {
    setBlackBoard("LeagueBuildLevelupType", kind);
    open("LeagueBuildLevelupPage");
    EXPECT_EQ(text("mLevelUpSpend") + text("mLevelUpTex") + text("mLevelUpNum"), "") << kind;
  }
}

TEST_F(LeagueBuildings, AWorshipGrantsItsRewardBeforeThePageRedraws) {
  tap("onDragonTemple");
  reply(40036, "allianceVardunPro { playerContribution: 70 allianceContribution: 900 lastCount: 5 level: 4 }");
  EXPECT_EQ(text("mLevel") + ' ' + text("mUpgradeNum"), "2 6000") << "the held level, and the cost of the reply's";
  EXPECT_EQ(ownLeague().buildValue, 900);
  tap("onConstructionBtn");
  EXPECT_THAT(sent(), ElementsAre("40035 version: 1", "40021 version: 1"));

  // isCanBai set to true means that the worship is done, so the button goes off. The reply names
  // no level, and the cost line then shows the text for the highest.
  reply(40022, R"(allianceVardunPro { isCanBai: true }
                  rewardInfo { goldCoins: 5010 reward { itemType: 11001 itemId: 1001 count: 10 } })");
  EXPECT_EQ(pages().back(), "GoodsShowListPage");
  // The goods popup is on top now, so the hall's page has to be addressed by name.
  auto hall = page("LeagueWorshipPage");
  // 5010 already includes the reward; a redraw before it was granted would still show the old
  // gold.
  EXPECT_EQ(hall.text("mGold"), "5010");
  EXPECT_EQ(hall.text("mConstrctionTex"), tr("@AlreadyWorship"));
  EXPECT_EQ(hall.text("mUpgradeNum"), tr("@LeagueBuildingLevelMax"));
  EXPECT_FALSE(hall.enabled("mConstructionBtn"));
  EXPECT_THAT(calls(), Contains("refreshRedFlagByNetWork"));
  // Drops the messages so far, among them the push of the goods popup.
  messages();
  hall.press("onRewardsShowBtn");
  EXPECT_THAT(messages(), IsEmpty()) << "the preview is opened by nothing";
}

TEST_F(LeagueBuildings, EachPageLogsItsCreation) {
  for (const auto* name : {"LeagueBuildPage", "LeagueBuildLevelupPage", "LeagueWorshipPage", "LeagueRewardsShowPage"}) {
    open(name);
    EXPECT_THAT(log(), Contains(fmt::format("OnCreat_{}", name)));
    close(name);
  }
  open("LeagueRewardsShowPage");
  EXPECT_EQ(rowViews(), 0);
  // Of the four pages, the hall and the temple ask for their state on opening; the other two send
  // nothing.
  EXPECT_THAT(sent(), ElementsAre("40033 version: 1", "40035 version: 1"));
}

// A worship answered while the hall is away, by each way: its reward is the player's by the next frame, with no goods
// popup, and the hall back asks for its state as every entry does.
TEST_F(LeagueBuildings, AWorshipAnsweredWhileAwayKeepsItsReward) {
  // Each way gets what it needs to leave and return: page events, closing the temple, and opening
  // it again through the league.
  const auto ways = waysAway(
      layer(), [&](std::string_view event) { press(event); }, [&] { close("LeagueWorshipPage"); },
      [&] {
        enterLeague();
        tap("onDragonTemple");
      });
  // Raised by one in each round, so that a lost reward cannot hide behind the equal amount of the
  // round before.
  int gold = 5000;
  for (const auto& [name, away] : answeredAway(*this, ways)) {
    enterLeague();
    tap("onDragonTemple");
    reply(40036, "allianceVardunPro { level: 4 }");
    tap("onConstructionBtn");
    // Reading the requests here also empties them, so the check after the return sees only the
    // request of the new entry.
    EXPECT_THAT(sent(), Contains("40021 version: 1")) << name;
    away([&] {
      reply(40022, fmt::format("allianceVardunPro {{ isCanBai: true allianceContribution: {} }} rewardInfo {{ "
                               "goldCoins: {} }}",
                               gold + 1, gold + 1));
      ++gold;
    });
    EXPECT_EQ(player().goldcoins, gold) << name;
    // The league's construction value follows the worship's answer, as every answer of the hall sets it; the league
    // home that the way back by closing opens brings its own.
    if (!name.starts_with("closed")) {
      EXPECT_EQ(ownLeague().buildValue, gold) << name;
    }
    EXPECT_FALSE(isOpen("GoodsShowListPage")) << name;
    EXPECT_THAT(sent(), ElementsAre("40035 version: 1")) << name;
    close("LeagueWorshipPage");
  }
}

}  // namespace
}  // namespace qel::league
