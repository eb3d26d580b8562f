// The member list, the review, the operations on a member and the activity log.
#include <climits>

#include "qel/league/members/last_donation.h"
#include "tests/league/league_test.h"

namespace qel::league {
namespace {

// Posts 0, 1, 2 in the reply must come out as 1, 2, 0, so neither the order received, nor its
// reverse, nor a sort by the plain number passes. Only the player's own entry has a time.
constexpr auto kMembers = R"(
  members { playerId: 3 playerName: "member" postion: 0 icon: 999 }
  members { playerId: 10001 playerName: "self" postion: 1 icon: 101 isOnline: true time: 1718410000 }
  members { playerId: 2 playerName: "assistant" postion: 2 })";
// Applicants are shown last first: 8 takes row 0 and 7 takes row 1.
constexpr auto kApplicants =
    "allianceMember { playerId: 7 playerName: 'a' } allianceMember { playerId: 8 playerName: 'b' }";

/// The places of `kMembers` from the top.
enum Place { kSelf, kAssistant, kMember };

struct LeagueMembers : LeagueTest {
  // The post given here goes into the home's reply; the player's entry in the list has post 1
  // whatever is passed. The wait lets the list finish sliding in.
  void openMembers(LeaguePost ownPost = LeaguePost::Leader) {
    enterLeague(ownPost);
    tap("onMem");
    reply(40024, kMembers);
    wait(0.5);
    forget();
  }

  // Unlike openMembers() this does not forget at the end, so the 40031 sent by the tab is still in
  // the record that a test reads.
  void openReview() {
    openMembers();
    tap("onExamineTab");
    reply(40032, kApplicants);
    wait(0.5);
  }

  void operateOn(Place place) {
    rowAt(place).tap("onMilitaryAffairs");
    forget();
  }
};

TEST(LeagueLastDonation, ComparesCalendarFields) {
  // Years are compared first, so 31 December to 1 January counts as one year. A month whose day
  // has not been reached is not counted: 20 January to 10 June gives 5 - 1 = 4. With no whole
  // month left, the expected days agree with a month of thirty: 10 - 20 + 30 = 20 for 20 January
  // to 10 February, and 1 - 31 + 30 = 0 for 31 January to 1 February.
  const struct {
    LocalTime donated, today;
    std::string_view key;
    int number;
  } cases[] = {
      {{2023, 12, 31}, {2024, 1, 1}, "@LeagueLastBuildTipYear", 1},
      {{2024, 1, 15}, {2024, 2, 15}, "@LeagueLastBuildTipMonth", 1},
      {{2024, 1, 20}, {2024, 6, 10}, "@LeagueLastBuildTipMonth", 4},
      {{2024, 1, 20}, {2024, 2, 10}, "@LeagueLastBuildTipDay", 20},
      {{2024, 1, 31}, {2024, 2, 1}, "@LeagueLastBuildTipDay", 0},
      {{2024, 3, 3}, {2024, 3, 5}, "@LeagueLastBuildTipDay", 2},
      {{2024, 3, 5}, {2024, 3, 5}, "@LeagueAlreadyBuildTip", 1},
  };
  for (const auto& one : cases) {
    const DonationAge age = lastDonation(one.donated, one.today);
    EXPECT_EQ(age.key, one.key) << one.number;
    EXPECT_EQ(age.number, one.number) << one.key;
  }
}

TEST_F(LeagueMembers, RowsStandByPostWithTheLeaderOnTop) {
  openMembers();
  // The home said 6 members; the length of the list replaces that.
  EXPECT_EQ(ownLeague().memberNum, 3);
  EXPECT_EQ(rowAt(kSelf).image("mPositionPic"), "UI/League/u_LeaguePositionbg01.png");
  EXPECT_EQ(rowAt(kSelf).image("mOnlinePic"), "UI/League/u_LeagueOnlineTex01.png");
  EXPECT_EQ(rowAt(kSelf).text("mConstructionTex"), tr("@LeagueAlreadyBuildTip", {"1"}));
  EXPECT_TRUE(rowAt(kSelf).visible("mContentBg1"));
  EXPECT_EQ(rowAt(kAssistant).image("mPositionPic"), "UI/League/u_LeaguePositionbg02.png");
  // This member came without a time, and its row is expected to say one day.
  EXPECT_EQ(rowAt(kMember).text("mConstructionTex"), tr("@LeagueLastBuildTipDay", {"1"}));
  EXPECT_FALSE(rowAt(kMember).visible("mContentBg1"));
  rowAt(kMember).tap("onFace");
  EXPECT_THAT(sent(), ElementsAre("217 version: 1 isNpc: 0 relationType: 9999 relationId: 3"));
  EXPECT_EQ(allocationsDuring([&] { frames(10); }), 0);

  // The extremes of a 32-bit post and a 64-bit time: sorting and date arithmetic have to take
  // them, and both rows are still built.
  reply(40024, "members { postion: -2147483648 time: -9223372036854775808 } members { time: 9223372036854775807 }");
  EXPECT_EQ(rowKeys().size(), 2U);
}

TEST_F(LeagueMembers, ARowViewBoundToAnotherMemberShowsNothingOfTheFirst) {
  openMembers();
  // The views in use showed pictures of the first list. Post 7 and these icons have none, so a
  // sprite left alone would keep the former member's picture; binding has to clear it and turn the
  // face white.
  reply(40024, "members { postion: 7 icon: 999 } members { postion: 7 icon: 998 } members { postion: 7 }");
  for (const int place : {0, 1, 2}) {
    SCOPED_TRACE(place);
    for (const auto* variable : {"mHead", "mPositionPic"}) EXPECT_EQ(rowAt(place).image(variable), "") << variable;
    EXPECT_EQ(rowAt(place).color("mFace"), (Color3B{255, 255, 255}));
  }
}

TEST_F(LeagueMembers, AnyRefreshAsksAgainAndItsRebuildDoesNotSlide) {
  openMembers();
  post(MsgMainFrameRefreshPage{"LeagueHomePage"});
  EXPECT_THAT(sent(), ElementsAre("40023 allianceId: 88"));
  reply(40024, kMembers);
  // A refresh silences the slide of one build. The second reply comes without a refresh and slides
  // again.
  EXPECT_FALSE(slidesIn("mMembersListSV"));
  reply(40024, kMembers);
  EXPECT_TRUE(slidesIn("mMembersListSV"));
  tap("onBack");
  // Once left, the page no longer reacts, not even to a message with its own name.
  post(MsgMainFrameRefreshPage{"LeagueMemberPage"});
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeagueMembers, AnAnswerTakesTheApplicantOffAndOnlyANewMemberCounts) {
  openReview();
  rowAt(0).tap("onAgree");
  rowAt(1).tap("onRefuse");
  tap("onTimeSequence");
  EXPECT_THAT(sent(), ElementsAre("40031 version: 1", "40007 playerId: 8 type: 1", "40007 playerId: 7 type: 2",
                                  "40041 version: 1"));
  reply(40008, "result: 1 playerId: 8");
  // Result 0 for somebody not in the list: no row goes and the count stays at 4, the 3 listed
  // members and the one accepted, yet the notice is shown as for the other replies.
  reply(40008, "result: 0 playerId: 99");
  EXPECT_EQ(ownLeague().memberNum, 4);
  EXPECT_THAT(rowKeys(), ElementsAre(1));
  EXPECT_EQ(rowAt(0).text("mPlayerName"), "a");
  reply(40042);
  EXPECT_EQ(rowViews(), 0);
  EXPECT_EQ(notices(), Lines(3, "@VertifyOperationSuccess"));

  // The count stops at INT_MAX, since adding one there would be signed overflow, which C++ leaves
  // undefined.
  ownLeague().memberNum = INT_MAX;
  reply(40008, "result: 1");
  EXPECT_EQ(ownLeague().memberNum, INT_MAX);
}

TEST_F(LeagueMembers, AReplyOfTheOtherTabIsStoredButNotShown) {
  openReview();
  reply(40024, "members { playerId: 5 postion: 0 } members { playerId: 6 postion: 1 }");
  // The member list arrives behind the review tab: the count and the stored list change at once,
  // the rows in front do not.
  EXPECT_EQ(ownLeague().memberNum, 2);
  EXPECT_EQ(league().LeagueMemberList.at(0).playerid(), 6) << "reversed, and not sorted before a build";
  EXPECT_TRUE(selected("mTabBtn2"));
  EXPECT_EQ(rowAt(0).text("mPlayerName"), "b");
  forget();
  // A refresh asks for the tab in front, so 40031 goes out and not 40023.
  post(MsgMainFrameRefreshPage{});
  EXPECT_THAT(sent(), ElementsAre("40031 version: 1"));
}

TEST_F(LeagueMembers, AnEmptyListEmptiesTheLeagueAndTheTabInFrontAsksAgain) {
  openMembers();
  reply(40024);
  EXPECT_EQ(rowViews(), 0);
  EXPECT_EQ(ownLeague().memberNum, 0);
  tap("onLeagueMemTab");
  EXPECT_THAT(sent(), ElementsAre("40023 allianceId: 88"));
}

TEST_F(LeagueMembers, TheReviewOpensAboveAPageThatIsNotTheMemberList) {
  enterLeague();
  tap("onManage");
  tap("onExamine");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "LeagueHomePage", "LeagueMemberPage"));
  EXPECT_THAT(sent(), ElementsAre("40031 version: 1"));
  // The flag that chose the review tab is back to 0 after its use; left set, it would choose that
  // tab for a later opening too.
  EXPECT_EQ(host().blackBoard.getVaribleAsUint("LeagueExamineFlag"), 0U);
}

TEST_F(LeagueMembers, TheMenuOpensTheReviewTabOnce) {
  openMembers(LeaguePost::LeaderAssistant);
  tap("onManage");
  tap("onExamine");
  // The menu leads back to the member page already in the stack, so that page stands there once.
  // Opening it again starts with the member list.
  EXPECT_THAT(pages(), ElementsAre("MainPage", "LeagueMemberPage"));
  EXPECT_TRUE(visible("mExamineNode"));
  open("LeagueMemberPage");
  EXPECT_THAT(sent(), ElementsAre("40031 version: 1", "40023 allianceId: 88"));
}

TEST_F(LeagueMembers, TheReviewTabFollowsAChangeOfPostOnlyAtTheNextEntering) {
  openMembers(LeaguePost::Member);
  reply(40050, "postion: 2");
  EXPECT_FALSE(visible("mExamineTab"));
  // The reply changes the post, but the tab is shown or hidden on entering, so the page has to be
  // left first.
  tap("onBack");
  tap("onMem");
  EXPECT_TRUE(visible("mExamineTab"));
}

TEST_F(LeagueMembers, RightsFollowThePost) {
  for (const auto ownPost : {LeaguePost::Leader, LeaguePost::LeaderAssistant, LeaguePost::Member}) {
    openMembers(ownPost);
    EXPECT_EQ(visible("mExamineTab"), isOfficer(ownPost));
    operateOn(kMember);
    EXPECT_TRUE(enabled("mAddFriendBtn") && enabled("mPrivateChat"));
    EXPECT_EQ(enabled("mAppointmentBtn"), ownPost == LeaguePost::Leader);
    EXPECT_EQ(enabled("mAbdicateLeagueBtn"), ownPost == LeaguePost::Leader);
    EXPECT_EQ(enabled("mKickLeagueBtn"), isOfficer(ownPost));
    show("MainPage");
  }
}

TEST_F(LeagueMembers, NothingCanBeDoneToOneself) {
  openMembers();
  operateOn(kSelf);
  EXPECT_FALSE(enabled("mAddFriendBtn") || enabled("mLeagueChat") || enabled("mPrivateChat"));
  // Three taps give two notices and nothing else: no request goes out, and without a page message
  // the popup stays as it is.
  for (const auto* button : {"onAppointment", "onAbdicateLeague", "onKickLeague"}) tap(button);
  EXPECT_THAT(notices(), ElementsAre("@AleadyIsLeader", "@LeagueKickSelfError"));
  EXPECT_THAT(sent(), IsEmpty());
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(LeagueMembers, ADismissalHoldsAtOnceAndAnAppointmentWaitsForTheNewList) {
  openMembers();
  operateOn(kAssistant);
  EXPECT_EQ(text("mAppointmentTex"), tr("@CancelAppointment"));
  tap("onAppointment");
  reply(40056);
  EXPECT_THAT(sent(), ElementsAre("40055 targetId: 2", "40023 allianceId: 88"));
  EXPECT_THAT(notices(), ElementsAre("@CancelAppointmentSuccess"));

  // No new list has come, yet the same button now appoints: the dismissal was written into the
  // held list at its reply.
  operateOn(kAssistant);
  tap("onAppointment");
  reply(40012);
  EXPECT_THAT(sent(), ElementsAre("40011 targertPlayerId: 2 postion: 2", "40023 allianceId: 88"));
  EXPECT_THAT(notices(), ElementsAre("@LeagueAppointmentSuccess"));
  // The appointment is not written in: the held post stays Member until a list answers the 40023.
  EXPECT_EQ(postOf(*league().getMemberInfo(2)), LeaguePost::Member);
}

TEST_F(LeagueMembers, ATargetThatHasLeftTheListCanStillBeBefriended) {
  openMembers();
  operateOn(kMember);
  // An empty list comes in under the popup. The appointment then sends nothing, while the friend
  // request still goes out with the number 3 that the popup was opened for.
  reply(40024);
  tap("onAppointment");
  tap("onAddFriend");
  reply(94);
  EXPECT_THAT(sent(), ElementsAre("93 version: 1 id: 3 oprType: 1 friendType: 1"));
  EXPECT_THAT(notices(), ElementsAre("@AddFriendSuccess"));
  EXPECT_EQ(pages().back(), "LeagueMemberPage");
}

TEST_F(LeagueMembers, AKickIsConfirmedByName) {
  openMembers();
  operateOn(kMember);
  tap("onKickLeague");
  EXPECT_EQ(text("mPlayerName"), "member");
  tap("onConfirm");
  reply(40016);
  EXPECT_THAT(sent(), ElementsAre("40015 targertPlayerId: 3", "40023 allianceId: 88"));
  EXPECT_THAT(notices(), ElementsAre("@LeagueKickMemSuccess"));
  EXPECT_THAT(pages(), ElementsAre("MainPage", "LeagueMemberPage"));
}

// A popup pushed over itself for another member makes the one below leave: each acts on the member handed to it,
// on top and when uncovered.
TEST_F(LeagueMembers, AMemberPopupOverItselfAndTheOneBelowEachActOnTheirOwnMember) {
  openMembers();
  const auto choose = [&](const char* id, const char* name) {
    setBlackBoard("LeagueMemOprId", id);
    setBlackBoard("LeagueMemOprName", name);
  };
  choose("3", "member");
  show("LeagueMemOperationPage");
  choose("2", "assistant");
  open("LeagueMemOperationPage");
  // The black board still names member 2 when the lower popup is uncovered, so that popup has to
  // act on the member 3 it kept.
  back();
  tap("onKickLeague");
  EXPECT_EQ(text("mPlayerName"), "member");
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre("40015 targertPlayerId: 3"));

  const auto kick = [&](const char* id, const char* name) {
    setBlackBoard("LeagueKickMemId", id);
    setBlackBoard("LeagueKickMemName", name);
  };
  kick("3", "member");
  show("LeagueKickPage");
  kick("2", "assistant");
  open("LeagueKickPage");
  EXPECT_EQ(text("mPlayerName"), "assistant");
  back();
  EXPECT_EQ(text("mPlayerName"), "member");
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre("40015 targertPlayerId: 3"));
}

// The popup for another member pushed over the one for the member, and closed: the one below hands the league over to
// its own member, whom the password popup reads as it sends.
TEST_F(LeagueMembers, TheHandOverUnderAnotherMembersPopupGoesToItsOwnMember) {
  // With pushStacks a page pushed over itself stands twice in the stack, as the list of pages
  // below shows.
  setHarshness({.pushStacks = true});
  openMembers();
  operateOn(kMember);
  page("LeagueMemberPage").rowAt(kAssistant).press("onMilitaryAffairs");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "LeagueMemberPage", "LeagueMemOperationPage", "LeagueMemOperationPage"));
  tap("onClose");
  frames();
  tap("onAbdicateLeague");
  typeInto("onOldPassword", "1234");
  sent();
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre(R"(40013 targertPlayerId: 3 password: "1234")"));
}

TEST_F(LeagueMembers, AnAssistantMayKickAnotherAndOnlyAConfirmationSends) {
  openMembers(LeaguePost::LeaderAssistant);
  for (const auto* closing : {"onBack", "onClose"}) {
    operateOn(kAssistant);
    tap("onKickLeague");
    EXPECT_EQ(text("mPlayerName"), "assistant");
    press(closing);
    EXPECT_FALSE(isOpen("LeagueKickPage")) << closing;
  }
  EXPECT_THAT(sent(), IsEmpty());
  operateOn(kAssistant);
  tap("onKickLeague");
  tap("onConfirm");
  // The popup stays until the reply 40016, and a second press before that sends a second request.
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre("40015 targertPlayerId: 2", "40015 targertPlayerId: 2"));
  reply(40016);
  EXPECT_FALSE(isOpen("LeagueKickPage"));
}

TEST_F(LeagueMembers, APrivateChatLeavesTheLeague) {
  openMembers();
  operateOn(kMember);
  tap("onPrivateChat");
  EXPECT_THAT(pages(), ElementsAre("MainPage", "ChatPage"));
  EXPECT_EQ(host().blackBoard.getVarible("PRIVATECHATUSERNICKNAME"), "member");
}

TEST_F(LeagueMembers, TheLogShowsItsLastEntryOnTop) {
  open("LeagueMessagePage");
  const std::string wording(80, 'x');
  reply(40028, fmt::format("dynamicMsg {{ playerId: 4 icon: 999 param: '{}' }} "
                           "dynamicMsg {{ icon: 102 level: 9 createTime: 'noon' }}",
                           wording));
  // Asked directly after the reply, because the helper compares the position now with the one half
  // a second later.
  EXPECT_TRUE(slidesIn("mMembersMsgSV"));
  EXPECT_EQ(rowAt(0).text("mTime"), "noon");
  EXPECT_EQ(rowAt(0).image("mHead"), "icon/disciple102.png");
  // Row 1 is the first entry of the reply; its 80 characters are broken at 18.
  EXPECT_EQ(rowAt(1).text("mInformationTex"), host().maths.stringAutoReturnForQel(wording, 18));
  rowAt(1).tap("onFace");
  EXPECT_THAT(sent(), ElementsAre("40027 version: 1", "217 version: 1 isNpc: 0 relationType: 9999 relationId: 4"));
  reply(40028);
  EXPECT_EQ(rowViews(), 0);
}

}  // namespace
}  // namespace qel::league
