// The management menu, the two editors and the pages that take the password.
#include "tests/league/league_test.h"

namespace qel::league {
namespace {

struct LeagueManagement : LeagueTest {
  // The default post makes the player the leader, and the traffic of getting here is dropped, so a
  // test compares what its own steps cause. It can be called twice in one test, because the home
  // is replied afresh.
  void openFromMenu(std::string_view button) {
    enterLeague();
    tap("onManage");
    tap(button);
    forget();
  }
};

TEST_F(LeagueManagement, OnlyTheLeaderDissolvesAndEverybodyElseLeavesAtOnce) {
  for (const auto ownPost : {LeaguePost::Member, LeaguePost::LeaderAssistant}) {
    enterLeague(ownPost);
    tap("onManage");
    for (const auto* button : {"mLeagueDeclarationBtn", "mLeagueCodeBtn", "mLeagueExamineBtn"}) {
      EXPECT_EQ(enabled(button), isOfficer(ownPost)) << button;
    }
    // For these two posts the button leaves with a plain 40009 and no password; the main page
    // comes with the reply 40010.
    EXPECT_EQ(text("mLeagueDissolution"), tr("@LeaveLeague"));
    tap("onDissolution");
    EXPECT_THAT(sent(), ElementsAre("40009 version: 1"));
    reply(40010);
    EXPECT_THAT(notices(), ElementsAre("@LeaveLeagueSuccess"));
    EXPECT_THAT(pages(), ElementsAre("MainPage"));
  }
}

TEST_F(LeagueManagement, ASystemFontCaptionHasItsOwnWording) {
  // The caption is a ttf label here and the other mLeague variables are declared absent, so the
  // page has to open without its three officer buttons.
  setLayout("LeagueManagerPage", R"(<column absent="mLeague*"><ttf var="mLeagueDissolution"/></column>)");
  open("LeagueManagerPage");
  EXPECT_EQ(text("mLeagueDissolution"), tr("@LeagueExit"));
}

TEST_F(LeagueManagement, AnUnchangedTextOnlyClosesItsEditor) {
  enterLeague();
  for (const auto* editor : {"LeagueDeclarationPage", "LeagueNoticeWritePage"}) {
    open(editor);
    tap("onConfirm");
    EXPECT_FALSE(isOpen(editor));
  }
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeagueManagement, TheDeclarationHoldsFifteenCharacters) {
  openFromMenu("onDeclaration");
  EXPECT_EQ(text("mContent"), "宣言");
  // Fifteen characters pass and sixteen give @LeagueDecTexNum. A refused text leaves the accepted
  // one in place, which is why the x's go out.
  typeInto("onInput", std::string(15, 'x'));
  typeInto("onInput", std::string(16, 'y'));
  // The bytes \xe4\xb8 begin a three-byte UTF-8 character that is not completed. Such a torn text
  // is refused as forbidden, not cut short and accepted.
  typeInto("onInput", "ab\xe4\xb8");
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre(R"(40043 info: "xxxxxxxxxxxxxxx")"));
  EXPECT_EQ(ownLeague().declaration, "宣言");
  reply(40044);
  EXPECT_THAT(messages(), ElementsAre("PopPage LeagueDeclarationPage")) << "nothing else is redrawn";
  EXPECT_EQ(ownLeague().declaration, std::string(15, 'x'));
  EXPECT_THAT(notices(), ElementsAre("@LeagueDecTexNum", "@NameHaveForbbidenChar", "@LeagueDeclarationModifySuccess"));
  EXPECT_EQ(pages().back(), "LeagueHomePage");
}

TEST_F(LeagueManagement, TheNoticeGoesOutUnwrappedAndTheReplyStoresWhatWasSent) {
  enterLeague();
  tap("onModify");
  EXPECT_EQ(text("mTitle1"), tr("@LeagueNotice"));
  const std::string notice(40, 'x');
  typeInto("onInput", notice);
  // The limit is forty characters, so the forty-first brings a notice and the held text stays. The
  // line breaks are for display: mContent has them, the request does not.
  typeInto("onInput", notice + 'y');
  EXPECT_THAT(text("mContent"), HasSubstr("\n"));
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre("40025 info: \"" + notice + '"'));
  // Typed between request and reply: taking the editor's current text at the reply would store
  // words that the server was not given.
  typeInto("onInput", "never sent");
  reply(40026);
  EXPECT_EQ(ownLeague().notice, notice);
  EXPECT_EQ(text("mNoticeTex"), host().maths.stringAutoReturnForQel(notice, 25));
  EXPECT_THAT(notices(), ElementsAre("@LeagueDecTexNum40", "@LeagueNoticeUpdateSuccess"));
}

TEST_F(LeagueManagement, AReplyToNothingSentKeepsTheText) {
  openFromMenu("onDeclaration");
  // The open editor has sent nothing, so a stray 40044 has no text to store and must not replace
  // the declaration.
  reply(40044);
  EXPECT_EQ(ownLeague().declaration, "宣言");
}

TEST_F(LeagueManagement, ANewPasswordNeedsAllThreeFieldsAndIsNeverShownOrLogged) {
  openFromMenu("onCode");
  for (const auto& [button, typed] :
       {std::pair{"onOldPassword", "old1"}, {"onNewPassword", "newer123"}, {"onConfirmPassword", "other"}}) {
    // Confirming before each field is filled walks through the checks in order: old, new,
    // repeated. After the loop all are filled, and newer123 against other gives the difference.
    tap("onConfirm");
    typeInto(button, typed);
  }
  tap("onConfirm");
  EXPECT_THAT(notices(), ElementsAre("@LeagueSecretSrcNull", "@LeagueSecretDstNull", "@LeagueSecretConfirmNull",
                                     "@LeagueSecretDifference"));
  // Three and nine characters are a length error; the empty and the Chinese text are refused for
  // their content. None displaces old1, which is still sent below.
  for (const auto* refused : {"abc", "123456789", "", "密码密码"}) typeInto("onOldPassword", refused);
  EXPECT_THAT(notices(), ElementsAre("@LeagueSecretLengthError", "@LeagueSecretLengthError", "@LeagueSecretError",
                                     "@LeagueSecretError"));
  // Two fields are pressed before any text arrives. The text goes to the one pressed last, so the
  // old password keeps its four stars and the repeated one gets eight.
  press("onOldPassword");
  page("LeagueSecretPage").press("onConfirmPassword");
  type("newer123");
  EXPECT_EQ(text("mOldPassword"), "****");
  EXPECT_EQ(text("mConfirmPassword"), "********");
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre(R"(40039 password: "old1" newpassword: "newer123")"));
  reply(40040);
  EXPECT_THAT(notices(), ElementsAre("@LeagueSecretSuccess"));
  EXPECT_FALSE(isOpen("LeagueSecretPage"));
  EXPECT_THAT(log(), Not(Contains(HasSubstr("newer123"))));
}

TEST_F(LeagueManagement, TheHostDecidesWhichPasswordsAndWordsWillDo) {
  acceptSecrets([](std::string_view text) { return text.starts_with("密"); });
  acceptWords([](std::string_view text) { return text != "rude"; });
  openFromMenu("onCode");
  typeInto("onOldPassword", "密码密码");
  typeInto("onNewPassword", "abcd");
  EXPECT_THAT(notices(), ElementsAre("@LeagueSecretError"));
  // Four stars for twelve UTF-8 bytes: the mask counts characters. The refused abcd leaves its
  // field with the prompt.
  EXPECT_EQ(text("mOldPassword"), "****");
  EXPECT_EQ(text("mNewPassword"), tr("@InputNewSecret"));
  back();
  openFromMenu("onDeclaration");
  typeInto("onInput", "rude");
  typeInto("onInput", "abc123");
  EXPECT_THAT(notices(), ElementsAre("@NameHaveForbbidenChar"));
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre(R"(40043 info: "abc123")"));
}

TEST_F(LeagueManagement, APasswordPageHoldsNothingWhenOpenedAgain) {
  openFromMenu("onCode");
  for (const auto* button : {"onOldPassword", "onNewPassword", "onConfirmPassword"}) typeInto(button, "1234");
  close("LeagueSecretPage");
  open("LeagueSecretPage");
  EXPECT_EQ(text("mOldPassword"), tr("@InputOldSecret"));
  tap("onConfirm");
  EXPECT_THAT(notices(), ElementsAre("@LeagueSecretSrcNull"));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeagueManagement, WithoutItsLabelAPasswordIsStillMeasuredButNeverHeld) {
  setLayout("LeagueDissolutionPage", R"(<column absent="mInputPassword mTitleTex*">
    <button on="onOldPassword" text="a"/><button on="onConfirm" text="b"/></column>)");
  setBlackBoard("LeagueDisKind", "1");
  open("LeagueDissolutionPage");
  // Three characters still fail on length and four pass, yet without mInputPassword nothing is
  // kept, so confirming reports a missing password.
  typeInto("onOldPassword", "123");
  typeInto("onOldPassword", "1234");
  tap("onConfirm");
  EXPECT_THAT(notices(), ElementsAre("@LeagueSecretLengthError", "@LeagueSecretNull"));
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(LeagueManagement, DissolvingTakesThePasswordAndLeadsToTheMainPage) {
  openFromMenu("onDissolution");
  EXPECT_EQ(text("mTitleTex1"), tr("@LeagueDissolution"));
  typeInto("onOldPassword", "1234");
  // Opening the page over itself drops the typed password, so the next confirmation finds none.
  open("LeagueDissolutionPage");
  tap("onConfirm");
  EXPECT_THAT(notices(), ElementsAre("@LeagueSecretNull"));
  typeInto("onOldPassword", "1234");
  tap("onConfirm");
  // The kind is changed under the open page. The next press adds neither a second 40037 nor a
  // notice, so the kind counts at the press, not at the opening.
  setBlackBoard("LeagueDisKind", "3");
  tap("onConfirm");
  EXPECT_THAT(sent(), ElementsAre(R"(40037 password: "1234")"));
  reply(40038);
  EXPECT_THAT(notices(), ElementsAre("@LeagueDissolutionPageSuccess"));
  EXPECT_THAT(pages(), ElementsAre("MainPage"));
}

TEST_F(LeagueManagement, HandingOverMakesTheLeaderAMemberAtOnce) {
  enterLeague();
  tap("onMem");
  reply(40024, "members { playerId: 7 }");
  rowAt(0).tap("onMilitaryAffairs");
  tap("onAbdicateLeague");
  EXPECT_EQ(text("mTitleTex2"), tr("@LeagueAbdicateTitle"));
  typeInto("onOldPassword", "1234");
  forget();
  tap("onConfirm");
  // The own post drops to Member with this reply; the new list asked for by 40023 has not come
  // yet.
  reply(40014);
  EXPECT_THAT(sent(), ElementsAre(R"(40013 targertPlayerId: 7 password: "1234")", "40023 allianceId: 88"));
  EXPECT_THAT(notices(), ElementsAre("@LeagueAbdicateSuccess"));
  EXPECT_EQ(ownLeague().post, LeaguePost::Member);
  EXPECT_EQ(pages().back(), "LeagueMemberPage");
}

}  // namespace
}  // namespace qel::league
