// The league's state, the way in, and the server's pushes.
#include "qel/framework/page/page.h"
#include "tests/league/league_test.h"

namespace qel::league {
namespace {

// Checks how the league's state follows the server's replies and pushes, and which page the player
// ends on. Replies are fed in by opcode, and the tests then read the league's record, the page
// stack and the notices. hasLeague goes through the hook that the layer offers to the host, so it
// tells what the rest of the game would be told. Reading notices or messages empties them, and
// each check thus covers what happened since the one before.
struct LeagueEntry : LeagueTest {
  bool hasLeague() { return layer().hooks().HasLeagua(); }
};

TEST_F(LeagueEntry, TheButtonsAskFromTheNeededLevelOnUnlessTheChatBoardIsOpen) {
  set("level", 19);
  layer().MainScene_onLeagueButton();
  EXPECT_THAT(notices(), ElementsAre("@LeagueLowLevel"));
  // The chat board is tested before the level: this press at level 19 raises no notice, and
  // neither does the one at level 20.
  setBlackBoard("CHATBOARDISCLOSED", "false");
  layer().MainScene_onLeagueButton();
  set("level", 20);
  layer().MainFrame_onLeagueBtn();
  EXPECT_THAT(notices(), IsEmpty());
  EXPECT_THAT(sent(), IsEmpty());

  setBlackBoard("CHATBOARDISCLOSED", "true");
  layer().MainScene_onLeagueButton();
  layer().MainFrame_onLeagueBtn();
  EXPECT_THAT(sent(), ElementsAre("40001 version: 1", "40001 version: 1"));
}

TEST_F(LeagueEntry, WithoutALeagueRecordTheApplyPageOpensAndTheOldRecordStays) {
  enterLeague();
  EXPECT_EQ(player().allianceId, 88);
  // The apply page opens because allianceInfo is absent, whatever isInAlliance says. Of two
  // entries with one id the first stays, and the list is kept in reverse: A, B, again becomes B,
  // A.
  reply(40002, R"(isInAlliance: true limitTime: 60 allianceList { allianceId: 1 name: "A" }
                  allianceList { allianceId: 2 name: "B" } allianceList { allianceId: 1 name: "again" })");
  EXPECT_THAT(pages(), ElementsAre("LeagueApplyPage"));
  EXPECT_THAT(calls(), Contains("setButtonIndex 5"));
  ASSERT_EQ(league().LeagueInfoList.size(), 2U);
  EXPECT_EQ(league().LeagueInfoList[0].name() + league().LeagueInfoList[1].name(), "BA");
  EXPECT_EQ(ownLeague().name, "凌霄阁");
  EXPECT_EQ(league().LeagueCooldownTime, 60);
}

TEST_F(LeagueEntry, AReplyThatDoesNotDecodeChangesNothing) {
  // The byte 0xff is a field tag cut short, so decoding fails. No page may open and no flag may be
  // set on such a reply.
  replyBytes(40002, "\xff");
  replyBytes(40004, "\xff");
  EXPECT_THAT(pages(), ElementsAre("MainPage"));
  EXPECT_FALSE(league().LeagueInFlag);
  EXPECT_FALSE(hasLeague());
}

TEST_F(LeagueEntry, ABuildingListedTwiceReadsAsItsFirstAndIsSetInBoth) {
  reply(40002, "allianceInfo { buildings { type: 2 level: 3 } buildings { type: 2 level: 4 } }");
  // Reading stops at the first match and gives 3, while setting goes through all matches, so the
  // second entry changes as well.
  EXPECT_EQ(league().getBuildLevelByType(LeagueBuildType::Worship), 3);
  league().setBuildLevelByType(LeagueBuildType::Worship, 5);
  // Setting a building that is not listed adds no entry, and its level still reads as 0.
  league().setBuildLevelByType(LeagueBuildType::Hall, 5);
  EXPECT_EQ(ownLeague().buildings.at(1).level, 5);
  EXPECT_EQ(league().getBuildLevelByType(LeagueBuildType::Hall), 0);
}

TEST_F(LeagueEntry, PushesChangeThePostAndOnlyAPromotionIsAnnounced) {
  enterLeague(LeaguePost::Member);
  reply(40050, "postion: 2");
  EXPECT_EQ(ownLeague().post, LeaguePost::LeaderAssistant);
  reply(40050, "postion: 0");
  EXPECT_EQ(ownLeague().post, LeaguePost::Member);
  // The bytes cannot be decoded, but this push means the promotion by its opcode alone, so the
  // post changes all the same.
  replyBytes(40048, "\xff");
  EXPECT_EQ(ownLeague().post, LeaguePost::Leader);
  // The fall back to member between the two promotions left no notice.
  EXPECT_THAT(notices(), ElementsAre("@AppointAsLeaderAssistantSuccess", "@AppointAsLeaderSuccess"));
}

TEST_F(LeagueEntry, AMembersReplyOpensTheHomeAboveThePageInFrontAndKeepsTheOtherLeagues) {
  open("RechargePage");
  reply(40002, "allianceInfo { allianceId: 5 } limitTime: 7 allianceList { allianceId: 1 }");
  // The home goes on top of the page in front and does not replace it. The main frame's button
  // also stays as it was, unlike when the apply page opens.
  EXPECT_THAT(pages(), ElementsAre("MainPage", "RechargePage", "LeagueHomePage"));
  EXPECT_THAT(calls(), Not(Contains(HasSubstr("setButtonIndex"))));
  EXPECT_EQ(league().LeagueInfoList.size(), 1U);
  EXPECT_EQ(league().LeagueCooldownTime, 7);
  EXPECT_TRUE(league().LeagueInFlag);
  EXPECT_TRUE(hasLeague());
}

TEST_F(LeagueEntry, AnAppointmentAsLeaderChangesThePostSilently) {
  enterLeague(LeaguePost::Member);
  // This push makes a leader without a word, as the notice for that post belongs to push 40048.
  reply(40050, "postion: 1");
  EXPECT_EQ(ownLeague().post, LeaguePost::Leader);
  EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(LeagueEntry, ADissolutionAlwaysLeadsToTheMainPageAndAnExpulsionOnlyFromTheLeague) {
  open("RechargePage");
  // An expulsion leaves a player alone who is on a page outside the league, while the dissolution
  // below clears any such page away.
  reply(40054);
  EXPECT_TRUE(isOpen("RechargePage"));
  reply(40052);
  EXPECT_THAT(pages(), ElementsAre("MainPage"));
  EXPECT_THAT(notices(), ElementsAre("@LeagueDisscolutionSuccess"));
  enterLeague();
  reply(40054);
  EXPECT_THAT(pages(), ElementsAre("MainPage"));
  EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(LeagueEntry, MembershipFollowsThePlayersRecordUntilTheServerHasTold) {
  EXPECT_FALSE(hasLeague());
  player().allianceId = 5;
  EXPECT_TRUE(hasLeague());
  // After each of these the player's own record still holds id 5, so the answer false must come
  // from the server's word taking precedence. Reply 40004 turns it back before the next round.
  for (const int leaving : {40002, 40010, 40038, 40052, 40054}) {
    reply(leaving);
    EXPECT_FALSE(hasLeague()) << leaving;
    reply(40004);
    EXPECT_TRUE(hasLeague());
  }
}

TEST_F(LeagueEntry, TheHostsContributionMessageReachesThePlayersRecord) {
  // The player's record takes the contribution that is left, 70, and not the total of 900.
  post(MsgUpdateLeaguaContribution{.leftContribution = 70, .totalContribution = 900});
  EXPECT_EQ(player().personalAllianceContribution, 70);
}

TEST_F(LeagueEntry, OnlyTheReplyToTheDungeonJumpOpensTheDungeon) {
  struct EmptyPage : Page {
    explicit EmptyPage(const PageContext& context) : Page(context) {}
  };
  // An empty page takes the dungeon's name, so the landing is tested without what the real page
  // does on entry.
  layer().definePage<EmptyPage>("LeagueBattlePage");
  const auto landing = [this] {
    // Drops what the hooks posted, so that the first message read below is the one that the reply
    // caused.
    messages();
    reply(40002, "allianceInfo {}");
    return messages().at(0);
  };
  layer().hooks().GoToLianMengBattlePage();
  EXPECT_EQ(landing(), "PushPage LeagueBattlePage");
  // The first reply used up the jump, and the next one leads to the home again.
  EXPECT_EQ(landing(), "PushPage LeagueHomePage");

  layer().hooks().GoToLianMengBattlePage();  // Never answered.
  // Another jump cancels the dungeon jump still waiting, so a late reply cannot open the dungeon.
  layer().hooks().LianMeng_gotoTotem();
  EXPECT_EQ(landing(), "PushPage LeagueHomePage");

  setSetting("LeagueBattleOpenTag", "0");
  layer().hooks().GoToLianMengBattlePage();
  EXPECT_EQ(landing(), "PushPage LeagueHomePage");
}

}  // namespace
}  // namespace qel::league
