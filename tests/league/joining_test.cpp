// The list of leagues, applying, founding, and the name field that they share.
#include "tests/league/league_test.h"

namespace qel::league {
namespace {

/// Leagues named by their ids.
std::string leagues(int first, int last) {
  std::string list;
  for (int id = first; id <= last; ++id) {
    // All these leagues are of level 1, whose limit of 20 members gives the 4/20 seen in the rows.
    list += fmt::format("allianceList {{ allianceId: {0} name: 'L{0}' level: 1 memberCount: 4 }} ", id);
  }
  return list;
}

struct LeagueJoining : LeagueTest {
  void openApplyPage(const std::string& fields) {
    // Fields without an allianceInfo make the reply open the apply page, so callers pass just
    // leagues or a cooldown.
    reply(40002, fields);
    wait(0.5);
    forget();
  }
  ScrollView& list() { return *container().getVarScrollView("mLeagueListSV"); }
};

TEST_F(LeagueJoining, MoreAsksTheNextPageAndOpensOnTheLeagueListedLast) {
  openApplyPage(leagues(1, 10));
  EXPECT_EQ(rowAt(0).text("mLeagueName"), "L1");
  EXPECT_EQ(rowAt(0).text("mMemberNum"), "4/20");
  // Ten leagues fill places 0 to 9, and place 10 is the extra row for more. The page asked for is
  // the count divided by ten, plus one: 10 / 10 + 1 = 2.
  rowAt(10).tap("onMoreList");
  EXPECT_THAT(sent(), ElementsAre("40045 page: 2"));
  // League 10 is sent a second time and must not be listed twice. That leaves 19 leagues and the
  // row for more, hence the division by 20 below.
  reply(40046, leagues(10, 19));
  const float rowHeight = list().getContentSize().height / 20;
  // Eleven rows remain from the top edge of the view downwards, so the nine above are scrolled out
  // and L10, the last of the old list, stands first.
  EXPECT_FLOAT_EQ(list().getContentOffset().y, list().getViewSize().height - 11 * rowHeight);
  EXPECT_FALSE(slidesIn("mLeagueListSV"));
  EXPECT_EQ(rowAt(10).text("mLeagueName"), "L11");
  rowAt(10).tap("onApplyBtn");
  const Point offset = list().getContentOffset();
  reply(40006);
  EXPECT_EQ(list().getContentOffset(), offset) << "an application does not move the list";
  forget();
  rowAt(19).tap("onMoreList");
  // With 19 leagues the division gives 19 / 10 + 1 = 2, so a page that came incomplete is asked
  // for again.
  EXPECT_THAT(sent(), ElementsAre("40045 page: 2"));
}

TEST_F(LeagueJoining, ALongListRecyclesItsRowsAndStillEndsWithMore) {
  openApplyPage(leagues(1, 1000));
  // Counts the views and not the rows. Another 9000 leagues must not raise this number, or long
  // lists would grow in memory.
  const int views = rowViews();
  EXPECT_LT(views, 1000);
  EXPECT_EQ(rowAt(0).text("mLeagueName"), "L1");
  rowAt(1000).tap("onMoreList");
  EXPECT_THAT(sent(), ElementsAre("40045 page: 101"));
  reply(40046, leagues(1001, 10000));
  EXPECT_EQ(rowViews(), views);
}

TEST_F(LeagueJoining, AnApplicationIsWithdrawnByTheSameButton) {
  openApplyPage(leagues(1, 3));
  rowAt(1).tap("onApplyBtn");
  reply(40006);
  EXPECT_EQ(rowAt(1).text("mApplyTex"), tr("@CancelApply"));
  EXPECT_EQ(rowAt(0).text("mApplyTex"), tr("@Apply"));
  // The league is sent anew while its application is pending. The pending mark must survive that,
  // or the next press would apply twice and not withdraw.
  reply(40046, leagues(2, 2));
  rowAt(1).tap("onApplyBtn");
  reply(40006);
  EXPECT_EQ(rowAt(1).text("mApplyTex"), tr("@Apply"));
  // Type 0 applies and type 1 withdraws. The reply names no league, so the page has to remember
  // which one was pressed.
  EXPECT_THAT(sent(), ElementsAre("40005 allianceId: 2 type: 0", "40005 allianceId: 2 type: 1"));
  EXPECT_THAT(notices(), ElementsAre("@LeagueApplySuccess", "@CancelLeagueApplySuccess"));
}

TEST_F(LeagueJoining, ASearchNeedsANameAndReplacesTheList) {
  openApplyPage(leagues(1, 10));
  tap("onSearch");
  EXPECT_THAT(notices(), ElementsAre("@LeagueNameNull"));
  typeInto("onEnterName", "L7");
  tap("onSearch");
  EXPECT_THAT(sent(), ElementsAre(R"(40029 name: "L7")"));
  reply(40030, leagues(7, 7));
  // The ten old leagues are gone. Key 1 is the one found, and key 0 at the bottom is the row for
  // more.
  EXPECT_THAT(rowKeys(), ElementsAre(1, 0));
  EXPECT_THAT(notices(), IsEmpty());
  // An empty result empties the list as well, which leaves the row for more at place 0.
  reply(40030);
  EXPECT_THAT(notices(), ElementsAre("@LeagueNotExist"));
  rowAt(0).tap("onMoreList");
  EXPECT_THAT(sent(), ElementsAre("40045 page: 1"));
}

TEST_F(LeagueJoining, ASearchResultStaysInViewWhenMoreWasPressedWhileItWasOnItsWay) {
  openApplyPage(leagues(1, 10));
  typeInto("onEnterName", "L7");
  tap("onSearch");
  // The press notes that the list should open at its old end once the page arrives. The search
  // reply comes first and is a new list, so it must open at the top, where the offset is the view
  // height minus the content height.
  rowAt(10).tap("onMoreList");
  reply(40030, leagues(7, 7));
  EXPECT_FLOAT_EQ(list().getContentOffset().y, list().getViewSize().height - list().getContentSize().height);
}

TEST_F(LeagueJoining, TheCooldownRunsOutAndStartsAnewWithEachEntry) {
  reply(40002, "limitTime: 3");
  frames();
  EXPECT_TRUE(visible("mCD"));
  // The last digit is left open, as the clock may already have gone on from 3.
  EXPECT_THAT(text("mCD"), testing::StartsWith("00:00:0"));
  wait(0.3);
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);
  wait(3);
  EXPECT_FALSE(visible("mCD"));
  // The cooldown starts again from the 3 seconds of the record, although it had run out on the
  // earlier visit.
  show("LeagueApplyPage");
  frames();
  EXPECT_TRUE(visible("mCD"));
  tap("onBack");
  EXPECT_THAT(pages(), ElementsAre("MainPage"));
  // Leaving the page must take its timer along, as no one else would remove it.
  EXPECT_FALSE(host().timers.hasKey("LeagueCooldownTime"));
}

TEST_F(LeagueJoining, NoCooldownShowsNoClockAndALongOneKeepsAllItsHours) {
  reply(40002, "limitTime: 0");
  frames();
  EXPECT_FALSE(visible("mCD"));
  EXPECT_FALSE(host().timers.hasKey("LeagueCooldownTime"));
  // 360000 seconds are 100 hours. The hours are neither wrapped into days nor cut to two digits.
  reply(40002, "limitTime: 360000");
  frames();
  EXPECT_EQ(text("mCD"), "100:00:00");
}

TEST_F(LeagueJoining, ALeagueOfALevelWithoutParametersKeepsTheLaidOutMemberColumn) {
  openApplyPage("allianceList { allianceId: 1 level: 99 memberCount: 4 } allianceList { allianceId: 2 level: 1 }");
  // Without parameters there is no limit to show, so the label stays as laid out. The next league
  // merely lacks a count, which reads as 0.
  EXPECT_EQ(rowAt(0).text("mMemberNum"), "");
  EXPECT_EQ(rowAt(1).text("mMemberNum"), "0/20");
}

TEST_F(LeagueJoining, AMembersListStartsEmptySlidesInOnceAndOffersNoApplication) {
  // Fills the apply page's list first, so that leagues 50 to 52 would show up in the member's list
  // if it did not start empty.
  openApplyPage(leagues(50, 52));
  open("LeagueListPage");
  close("LeagueApplyPage");
  EXPECT_THAT(sent(), ElementsAre("40045 page: 1"));
  reply(40046, leagues(1, 2));
  EXPECT_TRUE(slidesIn("mLeagueListSV"));
  EXPECT_THAT(rowKeys(), ElementsAre(2, 1, 0));
  EXPECT_FALSE(rowAt(0).visible("mApplyNode"));
  // Just the first page of leagues slides in, and later ones appear in place.
  reply(40046, leagues(3, 3));
  EXPECT_FALSE(slidesIn("mLeagueListSV"));
}

TEST_F(LeagueJoining, ARefusedNameGetsOneNoticeAndLeavesTheAcceptedOne) {
  open("LeagueCreatePage");
  // Six characters are accepted although they take 18 bytes, so the length is counted in
  // characters.
  typeInto("onEnterName", "一二三四五六");
  const std::pair<const char*, const char*> refusals[] = {
      {"", "@NameHaveForbbidenChar"},
      {"外挂盟", "@NameHaveForbbidenChar"},
      {"😀", "@NameHaveForbbidenChar"},
      {"一", "@LeagueNameCountError"},
      {"一二三四五六七", "@LeagueNameCountError"},
      {"盟\xe4\xb8", "@NameHaveForbbidenChar"},
  };
  for (const auto& [typed, refusal] : refusals) {
    typeInto("onEnterName", typed);
    EXPECT_THAT(notices(), ElementsAre(refusal)) << typed;
    // The label must still hold the accepted name, since a refused text does not replace it.
    EXPECT_EQ(text("mLeagueName"), "一二三四五六");
  }
  // Entering again puts the prompt in the label, and founding has to go by the stored name and not
  // by that text.
  page("LeagueCreatePage").press("qelEnter");
  tap("onCoinCreate");
  EXPECT_THAT(notices(), ElementsAre("@LeagueNameNull")) << "the prompt must never go out as a name";
}

TEST_F(LeagueJoining, ANameIsForgottenWhenThePageIsLeft) {
  openApplyPage(leagues(1, 2));
  typeInto("onEnterName", "L1");
  // Leaves the page with a name typed in, so the next opening shows whether it was dropped.
  show("MainPage");
  openApplyPage(leagues(1, 2));
  EXPECT_EQ(text("mLeagueName"), tr("@InputLeagueName"));
  tap("onSearch");
  EXPECT_THAT(notices(), ElementsAre("@LeagueNameNull"));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeagueJoining, WithoutItsLabelANameIsRefusedButNeverMeasuredOrHeld) {
  // The layout is replaced by one without the name label, so every access to that label has to
  // cope with its absence.
  setLayout("LeagueCreatePage", R"(<column absent="mLeagueName mGoldCreateNum">
    <button on="onEnterName" text="a"/><button on="onCoinCreate" text="b"/></column>)");
  open("LeagueCreatePage");
  for (const auto* typed : {"", "一", "一二"}) typeInto("onEnterName", typed);
  // Of the three texts just the empty one is refused. The single character would be too short, but
  // without the label no length is taken.
  EXPECT_THAT(notices(), ElementsAre("@NameHaveForbbidenChar"));
  tap("onCoinCreate");
  // Even the name of two characters was not stored, as nothing could show it to the player.
  EXPECT_THAT(notices(), ElementsAre("@LeagueNameNull"));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeagueJoining, AMembersListLeadsBackToTheHome) {
  enterLeague();
  tap("onOtherLeague");
  // The list and the home use different halves of the bottom bar, and this is the reverse of what
  // the home shows.
  EXPECT_TRUE(visible("mMainBtnNode2"));
  EXPECT_FALSE(visible("mMainBtnNode1"));
  forget();
  tap("onBack");
  EXPECT_THAT(messages(), ElementsAre("PushPage LeagueHomePage", "PopPage LeagueListPage"));
  EXPECT_THAT(pages(), ElementsAre("MainPage", "LeagueHomePage"));
}

TEST_F(LeagueJoining, FoundingNeedsANameThenARechargeAndLandsOnTheNewHome) {
  openApplyPage("");
  tap("onEstablishLeague");
  EXPECT_EQ(text("mGoldCreateNum"), "66666");
  player().rechargenum = 99;
  // Neither condition is met here, yet one notice appears: the name is checked before the
  // recharge.
  tap("onGoldCreate");
  typeInto("onEnterName", "ab");
  tap("onGoldCreate");
  EXPECT_THAT(notices(), ElementsAre("@LeagueNameNull", "充值金额不足100,无法创建"));
  // Exactly 100 is enough, while 99 was refused.
  player().rechargenum = 100;
  tap("onCoinCreate");
  tap("onGoldCreate");
  // Coins are sent as type 1 and gold as type 2, and founding with coins needs no recharge.
  EXPECT_THAT(sent(), ElementsAre(R"(40003 name: "ab" type: 1)", R"(40003 name: "ab" type: 2)"));

  reply(40004, "allianceInfo { allianceId: 9 name: 'ab' postion: 1 }");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "LeagueHomePage"));
  EXPECT_EQ(text("mLeagueName"), "ab");
  EXPECT_EQ(player().allianceId, 9);
  // The new home lies directly on the main page, and this flag tells its Back button so.
  EXPECT_TRUE(host().blackBoard.getVaribleAsBool("IsReturnMainPage"));
  EXPECT_THAT(notices(), ElementsAre("@LeagueCreateSuccess"));
}

}  // namespace
}  // namespace qel::league
