// The member list, and on a second tab the review of the applications.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qel/framework/common/numbers.h"
#include "qel/framework/player/line_up.h"
#include "qel/league/common/hand_offs.h"
#include "qel/league/common/league_list.h"
#include "qel/league/common/league_page.h"
#include "qel/league/members/install.h"
#include "qel/league/members/last_donation.h"
#include "qel/league/members/portrait.h"

namespace qel::league {
namespace {

constexpr Request<OPVerifyMember> OPCODE_VERIFY_ALLIANCE_C{40007};
constexpr Reply<OPVerifyMemberRet> OPCODE_VERIFY_ALLIANCE_S{40008};
constexpr Request<OPAllianceMemberList> OPCODE_MEMBERS_ALLIANCE_C{40023};
constexpr Reply<OPAllianceMemberListRet> OPCODE_MEMBERS_ALLIANCE_S{40024};
constexpr Request<OPMemebrVerifyList> OPCODE_ALLIANCE_MEMBER_VERIFY_LIST_C{40031};
constexpr Reply<OPMemebrVerifyListRet> OPCODE_ALLIANCE_MEMBER_VERIFY_LIST_S{40032};
constexpr Request<OPAKeyVerifyMember> OPCODE_A_KEY_VERIFY_ALLIANCE_C{40041};
constexpr Reply<OPAKeyVerifyMemberRet> OPCODE_A_KEY_VERIFY_ALLIANCE_S{40042};

// The one `result` that raises the member count in onAnswered. An applicant leaves the list on
// other results too.
constexpr int kBecameMember = 1;

/// The badges, by `LeaguePost`.
constexpr std::string_view LeaguePostPic[] = {
    "UI/League/u_LeaguePositionbg03.png", "UI/League/u_LeaguePositionbg01.png", "UI/League/u_LeaguePositionbg02.png"};

struct LeagueMemStatus {
  static constexpr std::string_view Online = "UI/League/u_LeagueOnlineTex01.png";
  static constexpr std::string_view Offline = "UI/League/u_LeagueOnlineTex02.png";
};

// Passed as numbers to selectOneOf and selectTab beside {"mTabBtn1", "mTabBtn2"}, so the values
// count from 1 in the order of those buttons.
enum class Tab { Members = 1, Review = 2 };
// The values go to the server as the `type` of OPVerifyMember, so they are part of the protocol.
enum class Verdict { Agree = 1, Refuse = 2 };

// Lives in the layer, not in the page. The page binds references to it and to its applicants.
struct MemberPageState {
  Tab tabType = Tab::Members;
  bool ScrollAnimFlag = true;  ///< The next rebuild slides the list in.
  std::vector<AllianceMemberPro> LeagueVertifyMembers;
};

/// The higher, the further up the member's row.
int seniority(const AllianceMemberPro& member) {
  // Leader 2, assistant 1, anyone else 0. The ascending sort in rebuildAllItem therefore puts the
  // leader last in the vector, which is the topmost row.
  if (postOf(member) == LeaguePost::Leader) return 2;
  return postOf(member) == LeaguePost::LeaderAssistant ? 1 : 0;
}

// Choosing a tab releases both lists and sends a request; the reply fills a vector and
// rebuildAllItem draws it. Members go to the league's shared list, which the operation popup looks
// its target up in, while applicants stay in this page's state.
class LeagueMemberPage final : public LeaguePage {
 public:
  explicit LeagueMemberPage(const PageContext& context) : LeaguePage(context, "LeagueMemberPage.ptxi") {
    onButton("onLeagueMemTab", [this] { setSelectedTab(Tab::Members); });
    onButton("onExamineTab", [this] { setSelectedTab(Tab::Review); });
    onButton("onTimeSequence", [this] { send(OPCODE_A_KEY_VERIFY_ALLIANCE_C, versioned<OPAKeyVerifyMember>(1)); });
    onButton("onBack", &LeagueMemberPage::onBack);
    wireBottomBar(ChatButton::Opens);
    onReply(OPCODE_VERIFY_ALLIANCE_S, &LeagueMemberPage::onAnswered);
    onReply(OPCODE_MEMBERS_ALLIANCE_S, &LeagueMemberPage::onMembers);
    onReply(OPCODE_ALLIANCE_MEMBER_VERIFY_LIST_S, &LeagueMemberPage::onApplicants);
    onReply(OPCODE_A_KEY_VERIFY_ALLIANCE_S, &LeagueMemberPage::onAllRefused);
    onMessage<MsgMainFrameRefreshPage>(&LeagueMemberPage::onRefresh);
    memberList_.onDraw(&LeagueMemberPage::drawMember);
    memberList_.onButton("onMilitaryAffairs", &LeagueMemberPage::openOperations);
    memberList_.onButton("onFace", &LeagueMemberPage::showLineUp);
    reviewList_.onDraw(&LeagueMemberPage::drawPlayer);
    reviewList_.onButton("onAgree", [this](const AllianceMemberPro& who) { answer(who, Verdict::Agree); });
    reviewList_.onButton("onRefuse", [this](const AllianceMemberPro& who) { answer(who, Verdict::Refuse); });
    reviewList_.onButton("onFace", &LeagueMemberPage::showLineUp);
  }

 private:
  // Handlers are registered before setSelectedTab sends the first request.
  void onEnter() override {
    registerPacket();
    registerMessages();
    // The flag asks for the review tab once. It is set back to 0 as soon as it is read, or the
    // next visit would open on the review as well.
    const bool review = blackBoard().getVaribleAsUint(kExamineFlag) == 1;
    if (review) common().setBlackBoardVariable(kExamineFlag, 0);
    setSelectedTab(review ? Tab::Review : Tab::Members);
    showBottomBar();
    view().setVisible("mExamineTab", ownLeague().post != LeaguePost::Member);
  }

  /// The rows come with the reply.
  void setSelectedTab(Tab tab) {
    // Set before requestRows, which picks its request by it, and before any reply, which
    // rebuildAllItem checks against it.
    state_.tabType = tab;
    releaseLists();
    if (tab == Tab::Members) fitScrollView("mMembersListSV");
    view().selectOneOf({"mTabBtn1", "mTabBtn2"}, static_cast<int>(tab));
    view().setVisible("mMemberNode", tab == Tab::Members);
    view().setVisible("mExamineNode", tab == Tab::Review);
    requestRows();
  }

  void requestRows() {
    if (state_.tabType == Tab::Review) {
      return send(OPCODE_ALLIANCE_MEMBER_VERIFY_LIST_C, versioned<OPMemebrVerifyList>(1));
    }
    OPAllianceMemberList request;
    request.set_allianceid(ownLeague().allianceId);
    send(OPCODE_MEMBERS_ALLIANCE_C, request);
  }

  // Asks again for the rows of the open tab and has them replaced without the slide. The flag
  // holds for one rebuild: rebuildAllItem swaps it back to true as it reads it.
  void onRefresh() {
    requestRows();
    state_.ScrollAnimFlag = false;
  }

  // The reply is copied back to front because later elements are drawn further up. A reply of
  // member A, leader B, member C becomes C, B, A and after the sort C, A, B, so the rows read B,
  // A, C from the top: leader first, equals in the order of the reply.
  void onMembers(const OPAllianceMemberListRet& reply) {
    members_.assign(reply.members().rbegin(), reply.members().rend());
    // Replaces the running count that onAnswered keeps with the size of the full list.
    ownLeague().memberNum = reply.members_size();
    rebuildAllItem(Tab::Members);
  }

  void onApplicants(const OPMemebrVerifyListRet& reply) {
    applicants_.assign(reply.alliancemember().begin(), reply.alliancemember().end());
    rebuildAllItem(Tab::Review);
  }

  /// A reply that comes after the player has left its tab builds nothing.
  void rebuildAllItem(Tab tab) {
    if (tab != state_.tabType) return;
    view().selectTab({"mTabBtn1", "mTabBtn2"}, static_cast<int>(tab));
    // The sort has to be stable, or members of the same post would lose the order that onMembers
    // gave them.
    if (tab == Tab::Members) std::ranges::stable_sort(members_, {}, seniority);
    RecyclingList& list = tab == Tab::Members ? memberList_ : reviewList_;
    list.rebuildAllItem();
    if (std::exchange(state_.ScrollAnimFlag, true)) list.moveIn();
  }

  void drawPlayer(const Row& row, const AllianceMemberPro& who) {
    row.setText("mPlayerName", who.playername());
    row.setText("mPlayerLV", who.playerlevel());
    row.setText("mFightValue", who.fightvalue());
    row.setText("mArenaRankNum", who.rank());
    drawPortrait(host(), row, who.icon());
  }

  void drawMember(const Row& row, const AllianceMemberPro& member) {
    drawPlayer(row, member);
    // A post without a badge yields null. The picture then goes back to the layout, since the
    // row's view may still show another member's badge.
    if (const auto* badge = elementAt(LeaguePostPic, member.postion())) {
      row.setImage("mPositionPic", *badge);
    } else {
      row.resetToLayout({"mPositionPic"});
    }
    // The backgrounds exclude each other, so they are switched only where the layout has both.
    if (row.node("mContentBg1") && row.node("mContentBg2")) {
      row.setVisible("mContentBg1", postOf(member) == LeaguePost::Leader);
      row.setVisible("mContentBg2", postOf(member) != LeaguePost::Leader);
    }
    row.setImage("mOnlinePic", member.isonline() ? LeagueMemStatus::Online : LeagueMemStatus::Offline);
    row.setText("mTPCNum", member.mycontribution());
    row.setText("mSCNum", member.remainingcontribution());
    row.setText("mConstructionTex", lastDonationText(member));
  }

  // A time of 0 means no donation on record and is passed on as an empty optional. Both moments
  // are turned into local time by the same clock, and "now" is the server's time, so the age does
  // not hang on the device's own time.
  std::string lastDonationText(const AllianceMemberPro& member) const {
    const Clock& clock = host().clock;
    const auto donated = member.time() != 0 ? std::optional(clock.localTime(member.time())) : std::nullopt;
    const DonationAge age = lastDonation(donated, clock.localTime(player().servertime));
    return host().maths.replaceStringOneForQel(text(age.key), std::to_string(age.number));
  }

  void showLineUp(const AllianceMemberPro& who) { requestLineUp(*this, who.playerid()); }

  // The popup names these two variables in its handOff, so both are written before it is pushed.
  void openOperations(const AllianceMemberPro& member) {
    common().setBlackBoardVariable(kChosenMemberId, member.playerid());
    common().setBlackBoardVariable(kChosenMemberName, member.playername());
    pages().pushPage("LeagueMemOperationPage");
  }

  // Only sends. The applicant stays on the list until onAnswered gets the reply.
  void answer(const AllianceMemberPro& applicant, Verdict verdict) {
    OPVerifyMember request;
    request.set_playerid(applicant.playerid());
    request.set_type(static_cast<int>(verdict));
    send(OPCODE_VERIFY_ALLIANCE_C, request);
  }

  void onAnswered(const OPVerifyMemberRet& reply) {
    int& memberNum = ownLeague().memberNum;
    // The sum is made in 64 bits, because adding 1 to the largest int would overflow before
    // saturated could bring the result back into range.
    if (reply.result() == kBecameMember) memberNum = saturated(std::int64_t{memberNum} + 1);
    notice("@VertifyOperationSuccess");
    // Looked up by the ID in the reply, since the list may have changed after the button was
    // pressed. If the applicant is no longer there, nothing is erased.
    const auto answered = std::ranges::find(applicants_, reply.playerid(), &AllianceMemberPro::playerid);
    if (answered != applicants_.end()) applicants_.erase(answered);
    rebuildAllItem(Tab::Review);
  }

  // The reply carries no rows, so the list is emptied here instead of being requested again.
  void onAllRefused() {
    notice("@VertifyOperationSuccess");
    applicants_.clear();
    rebuildAllItem(Tab::Review);
  }

  void onBack() {
    close();
    pages().pushPage("LeagueHomePage");
  }

  void onExit() override { releaseLists(); }

  // Runs on leaving the page and on each choice of a tab, so no rows of the former tab remain
  // while the reply is awaited.
  void releaseLists() {
    memberList_.release();
    reviewList_.release();
  }

  // The order of these members matters: they are initialised from top to bottom, applicants_ reads
  // state_, and the lists take members_ and applicants_.
  MemberPageState& state_ = layer().state<MemberPageState>();
  std::vector<AllianceMemberPro>& members_ = league().LeagueMemberList;
  std::vector<AllianceMemberPro>& applicants_ = state_.LeagueVertifyMembers;
  // The handlers refill the vectors in place and then call rebuildAllItem, which is given no rows
  // itself.
  List<AllianceMemberPro> memberList_{*this, leagueList("mMembersListSV", "LeagueMemberContent.ptxi"), members_};
  List<AllianceMemberPro> reviewList_{*this, leagueList("mExamineSV", "LeagueMemberExamineC.ptxi"), applicants_};
};

}  // namespace

// The operation popup asks for a refresh under this same name, so the two strings must agree.
void installMemberPage(FeatureLayer& layer) { layer.definePage<LeagueMemberPage>("LeagueMemberPage"); }

}  // namespace qel::league
