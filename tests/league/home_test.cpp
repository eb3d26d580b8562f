// The league home.
#include "tests/league/league_test.h"

namespace qel::league {
namespace {

// Checks what the league home shows for a given league record, and where its buttons and those of
// the related pages lead. Most tests enter the league, change the record directly and redraw, so
// no server reply is needed between cases. The upgrades helper turns four visibility checks into
// one short text, in the order hall, temple, shop, dungeon. Navigation is compared as the exact
// sequence of pushes and pops, since the order differs between pages.
struct LeagueHome : LeagueTest {
  /// One letter for each building that offers its upgrade.
  std::string upgrades() {
    std::string offered;
    for (const auto& [node, letter] : {std::pair{"mHallUpgradeNode", 'H'},
                                       {"mTempleUpgradeNode", 'W'},
                                       {"mLeagueShopUpgradeNode", 'S'},
                                       {"mCareerNode", 'D'}}) {
      if (visible(node)) offered += letter;
    }
    return offered;
  }

  // The page redraws whatever page name the message carries, so the name here is arbitrary.
  void redraw() { post(MsgMainFrameRefreshPage{"AnyPage"}); }
};

TEST_F(LeagueHome, ShowsTheLeagueWithoutAskingTheServer) {
  enterLeague();
  open("LeagueHomePage");
  EXPECT_THAT(log(), Contains("OnCreat_LeagueHomePage"));
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_EQ(text("mLeagueName"), "凌霄阁");
  EXPECT_EQ(text("mMemberCount"), "6/30");
  EXPECT_EQ(text("mBuildValue"), "6800");
  EXPECT_EQ(text("mConstructionNum"), "1200");
  // The four levels are joined: hall 3, temple 2, shop 2, dungeon 3.
  EXPECT_EQ(text("mHallLevel") + text("mTempleLevel") + text("mLeagueShopLevel") + text("mCareerLevel"), "3223");
  EXPECT_TRUE(visible("mMainBtnNode1"));
  EXPECT_FALSE(visible("mMainBtnNode2"));
  frames();
  // One frame has already run, so the first update's work is not counted. From then on an idle
  // page must not allocate.
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);

  // No parameters exist for level 99, so the member limit is unknown. The label keeps its 6/30 and
  // does not show the 7 without a limit.
  ownLeague().level = 99;
  ownLeague().memberNum = 7;
  ownLeague().notice = std::string(200, 'x');
  redraw();
  EXPECT_EQ(text("mMemberCount"), "6/30") << "a level without parameters leaves the label";
  EXPECT_EQ(text("mNoticeTex"), host().maths.stringAutoReturnForQel(ownLeague().notice, 25));
}

TEST_F(LeagueHome, OfficersSeeTheUpgradesThatTheLeagueCanPay) {
  enterLeague();
  const struct {
    LeaguePost post;
    int buildValue;
    // The costs show in the steps. 6000 pays for the hall, 5999 no longer does, and the dungeon
    // joins at 9000. A plain member sees nothing however rich the league is.
    const char* offered;
  } cases[] = {{LeaguePost::Member, 99999, ""},
               {LeaguePost::Leader, 6000, "HWS"},
               {LeaguePost::LeaderAssistant, 5999, "WS"},
               {LeaguePost::Leader, 9000, "HWSD"}};
  for (const auto& one : cases) {
    ownLeague().post = one.post;
    ownLeague().buildValue = one.buildValue;
    redraw();
    EXPECT_EQ(upgrades(), one.offered) << one.buildValue;
    EXPECT_EQ(visible("mModifyBtn"), one.post != LeaguePost::Member);
  }
}

TEST_F(LeagueHome, ABuildingAtItsTopLevelOrWithoutParametersIsNotUpgraded) {
  enterLeague();
  // The hall stands at its top level and level 0 has no parameters for the shop. Both count as not
  // upgradable, and pressing either gives the notice of a highest level.
  league().setBuildLevelByType(LeagueBuildType::Hall, 6);
  league().setBuildLevelByType(LeagueBuildType::Shop, 0);
  redraw();
  EXPECT_EQ(upgrades(), "W");
  // The upgrade buttons are hidden by now, so press raises their events directly to prove that the
  // handlers check for themselves.
  press("onHallUpgrade");
  press("onLeagueShopUpgrade");
  EXPECT_THAT(notices(), ElementsAre("@LeagueHallLevelIsHighest", "@LeagueShopeLevelIsHighest"));
  // The type is written to the board even when the upgrade is refused, and the value is that of
  // the last press.
  EXPECT_EQ(host().blackBoard.getVarible("LeagueBuildLevelupType"), "3");
  EXPECT_EQ(pages().back(), "LeagueHomePage");
}

TEST_F(LeagueHome, OnlyASettingOfZeroTakesABuildingAway) {
  setSetting("LeagueShopSwith", "0");
  // A setting must be exactly "0" to hide its building, so "off" leaves the dungeon in place.
  setSetting("LeagueBattleOpenTag", "off");
  enterLeague();
  EXPECT_FALSE(visible("mShop"));
  EXPECT_TRUE(visible("mLeagueCareer"));
}

TEST_F(LeagueHome, BackResetsTheMainFramesButtonUnlessTheHomeLiesOnTheMainPage) {
  enterLeague();
  // This flag says that the home lies directly on the main page. Back then leaves the main frame's
  // button alone and removes the flag, which is why the second round below does reset the button.
  setBlackBoard("IsReturnMainPage", "true");
  tap("onBack");
  EXPECT_THAT(pages(), ElementsAre("MainPage"));
  EXPECT_THAT(calls(), IsEmpty());
  EXPECT_FALSE(host().blackBoard.hasVarible("IsReturnMainPage"));
  EXPECT_FALSE(league().LeagueInFlag);

  enterLeague();
  tap("onBack");
  EXPECT_THAT(calls(), ElementsAre(HasSubstr("setButtonIndex")));
}

TEST_F(LeagueHome, TheBuildingsTakeTheHomesPlaceAndTheNoticeEditorOpensAboveIt) {
  const struct {
    const char* selector;
    Lines posted;
  } cases[] = {
      {"onHall", {"PushPage LeagueBuildPage", "PopPage LeagueHomePage"}},
      {"onDragonTemple", {"PushPage LeagueWorshipPage", "PopPage LeagueHomePage"}},
      {"onLeagueShop", {"PushPage LeagueShopPage", "PopPage LeagueHomePage"}},
      {"onLeagueCareerBtn", {"PushPage LeagueBattlePage", "PopPage LeagueHomePage"}},
      {"onOtherLeague", {"PushPage LeagueListPage", "PopPage LeagueHomePage"}},
      {"onModify", {"PushPage LeagueNoticeWritePage"}},
      {"onManage", {"PushPage LeagueManagerPage"}},
  };
  for (const auto& one : cases) {
    enterLeague();
    press(one.selector);
    EXPECT_EQ(messages(), one.posted) << one.selector;
    // Clears the pages that the case opened, so each selector starts from a freshly entered home.
    show("MainPage");
  }
}

TEST_F(LeagueHome, EachPageHasItsOwnVariantOfTheBottomBar) {
  const struct {
    const char* page;
    const char* selector;
    Lines posted;
  } cases[] = {
      {"LeagueHomePage", "onDynamic", {"PushPage LeagueMessagePage"}},
      {"LeagueHomePage", "onMem", {"PushPage LeagueMemberPage", "PopPage LeagueHomePage"}},
      {"LeagueHomePage", "onMsg", {"PushPage ChatPage"}},
      {"LeagueMemberPage", "onMem", {}},
      {"LeagueMemberPage", "onBack", {"PopPage LeagueMemberPage", "PushPage LeagueHomePage"}},
      {"LeagueMessagePage", "onDynamic", {}},
      {"LeagueMessagePage", "onBack", {"PushPage LeagueHomePage", "PopPage LeagueMessagePage"}},
      {"LeagueListPage", "onDynamic", {"PushPage LeagueMessagePage", "PopPage LeagueListPage"}},
      {"LeagueListPage", "onManage", {"PushPage LeagueManagerPage"}},
      {"LeagueBuildPage", "onMsg", {}},
      {"LeagueBuildPage", "onClose", {"PushPage LeagueHomePage", "PopPage LeagueBuildPage"}},
      {"LeagueWorshipPage", "onMsg", {}},
  };
  for (const auto& one : cases) {
    show("MainPage");
    open(one.page);
    // Opening the page posts messages of its own, which would otherwise be compared with the case.
    forget();
    press(one.selector);
    EXPECT_EQ(messages(), one.posted) << one.page << ' ' << one.selector;
  }
}

}  // namespace
}  // namespace qel::league
