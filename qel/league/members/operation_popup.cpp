// What the player can do to one member.
#include <string>

#include "qel/league/common/hand_offs.h"
#include "qel/league/common/hand_over.h"
#include "qel/league/common/league_page.h"
#include "qel/league/common/opcodes.h"
#include "qel/league/members/install.h"
#include "qel/protocol/DisposeFriendsInfo_pb.pb.h"

namespace qel::league {
namespace {

constexpr Request<OPDisposeFriendsInfo> OPCODE_DISPOSE_USER_FRIENDS_INFO_C{93};
constexpr Reply<OPDisposeFriendsInfoRet> OPCODE_DISPOSE_USER_FRIENDS_INFORET_S{94};
constexpr Request<OPappointmentMember> OPCODE_APPOINTMENT_ALLIANCE_C{40011};
constexpr Reply<OPappointmentMemberRet> OPCODE_APPOINTMENT_ALLIANCE_S{40012};
constexpr Request<CancelAppointmentPro> OPCODE_CANCEL_APPOINTMENT_C{40055};
constexpr Reply<CancelAppointmentRet> OPCODE_CANCEL_APPOINTMENT_S{40056};

constexpr int kAddFriend = 1;
constexpr int kFriendType = 1;

// The buttons act on the member handed over by the member list. Adding a friend, appointing and
// dismissing send a request from here and close the popup on the reply; handing over the league
// and kicking continue in another popup.
class LeagueMemOperationPage final : public LeaguePage {
 public:
  // The same two variables that the member page writes in openOperations.
  static HandOff handOff() { return HandOff::of({kChosenMemberId, kChosenMemberName}); }

  explicit LeagueMemOperationPage(const PageContext& context) : LeaguePage(context, "LeagueMemOperationPage") {
    onButton("onAddFriend", &LeagueMemOperationPage::onAddFriend);
    onButton("onAppointment", &LeagueMemOperationPage::onAppointment);
    onButton("onAbdicateLeague", &LeagueMemOperationPage::onAbdicateLeague);
    onButton("onKickLeague", &LeagueMemOperationPage::onKickLeague);
    onButton("onPrivateChat", &LeagueMemOperationPage::onPrivateChat);
    onButton("onClose", &LeagueMemOperationPage::close);
    onReply(OPCODE_APPOINTMENT_ALLIANCE_S, [this] { finishChangeOfPost("@LeagueAppointmentSuccess"); });
    onReply(OPCODE_TRANFER_ALLIANCE_S, [this] { finishHandOver(*this); });
    onReply(OPCODE_DISPOSE_USER_FRIENDS_INFORET_S, &LeagueMemOperationPage::onFriendAdded);
    onReply(OPCODE_CANCEL_APPOINTMENT_S, &LeagueMemOperationPage::onDismissed);
  }

 private:
  /// The member, read each time it is needed: a second visit of the popup pushed over this one is handed another,
  /// and this one reads its own when uncovered. What the next popup reads of the member, this one writes from its own
  /// before it opens that.
  int targetId() const { return static_cast<int>(handedVariable(kChosenMemberId).asUint); }
  std::string targetName() const { return handedVariable(kChosenMemberName).text; }
  bool targetIsPlayer() const { return targetId() == player().playerId; }
  /// False for a target that the member list lacks.
  bool targetIs(LeaguePost wanted) const {
    const AllianceMemberPro* target = league().getMemberInfo(targetId());
    return target && postOf(*target) == wanted;
  }

  void onEnter() override {
    registerPacket();
    refreshPage();
  }

  void refreshPage() {
    // None of these three makes sense towards oneself, so they are disabled when the target is the
    // player.
    for (const auto* button : {"mAddFriendBtn", "mLeagueChat", "mPrivateChat"}) {
      view().setEnabled(button, !targetIsPlayer());
    }
    const bool leads = ownLeague().post == LeaguePost::Leader;
    view().setEnabled("mAppointmentBtn", leads);
    // The label announces what onAppointment will do: cancel for an assistant, appoint for a plain
    // member. For other targets, and for a player who does not lead, the texts are left as they
    // are.
    if (leads && targetIs(LeaguePost::LeaderAssistant)) {
      view().setText("mAppointmentTex", text("@CancelAppointment"));
      view().setText("mAppointment", text("@CancelAppointment"));
    } else if (leads && targetIs(LeaguePost::Member)) {
      view().setText("mAppointmentTex", text("@Appointment"));
    }
    view().setEnabled("mAbdicateLeagueBtn", leads);
    // Leader and assistant alike may kick; only a plain member may not.
    view().setEnabled("mKickLeagueBtn", ownLeague().post != LeaguePost::Member);
  }

  void onAddFriend() {
    auto request = versioned<OPDisposeFriendsInfo>(1);
    request.set_id(targetId());
    request.set_oprtype(kAddFriend);
    request.set_friendtype(kFriendType);
    send(OPCODE_DISPOSE_USER_FRIENDS_INFO_C, request);
  }

  void onFriendAdded() {
    notice("@AddFriendSuccess");
    close();
  }

  // One button for both directions, chosen by the target's post in the member list at the moment
  // of the press. A target that is the leader, or that the list lacks, matches neither branch and
  // nothing is sent.
  void onAppointment() {
    if (targetIs(LeaguePost::Member)) {
      OPappointmentMember request;
      request.set_targertplayerid(targetId());
      request.set_postion(static_cast<int>(LeaguePost::LeaderAssistant));
      send(OPCODE_APPOINTMENT_ALLIANCE_C, request);
    } else if (targetIs(LeaguePost::LeaderAssistant)) {
      CancelAppointmentPro request;
      request.set_targetid(targetId());
      send(OPCODE_CANCEL_APPOINTMENT_C, request);
    }
  }

  // Writes the new post into the member list at once, so that targetIs answers with it before any
  // new list arrives. The pointer is null when the list no longer holds the target. This comes
  // before finishChangeOfPost, which closes the popup.
  void onDismissed() {
    if (auto* target = league().getMemberInfo(targetId())) target->set_postion(static_cast<int>(LeaguePost::Member));
    finishChangeOfPost("@CancelAppointmentSuccess");
  }

  // The common end of appointing and dismissing. The member page is told to refresh so that its
  // badges and order follow the new post.
  void finishChangeOfPost(std::string_view success) {
    notice(success);
    close();
    pages().refreshPage("LeagueMemberPage");
  }

  void onAbdicateLeague() {
    // Checked before anything is written, so a refused press leaves the board as it was.
    if (targetIsPlayer()) return notice("@AleadyIsLeader");
    // Tells the shared popup which of its uses is meant, here the transfer of the league.
    common().setBlackBoardVariable(kDisKind, static_cast<unsigned>(DisKind::Transfer));
    // The password popup reads the member from the board as it sends.
    common().setBlackBoardVariable(kChosenMemberId, targetId());
    common().setBlackBoardVariable(kChosenMemberName, targetName());
    replaceWith("LeagueDissolutionPage");
  }

  // The kick popup has a pair of keys of its own, apart from the chosen member that this popup was
  // handed. Pressing it on oneself ends in the notice and opens nothing.
  void onKickLeague() {
    common().setBlackBoardVariable(kKickedId, targetId());
    common().setBlackBoardVariable(kKickedName, targetName());
    if (targetIsPlayer()) return notice("@LeagueKickSelfError");
    replaceWith("LeagueKickPage");
  }

  void onPrivateChat() {
    close();
    pages().showPage("MainPage");
    // The name is read after close, so the handed variables must still be readable then. It is on
    // the board before the message that leads to the chat is posted.
    common().setBlackBoardVariable("PRIVATECHATUSERNICKNAME", targetName());
    post(MsgGoToPrivateChatPageFromLeague{"ChatPage"});
  }
};

}  // namespace

// Must match the name that the member page pushes in openOperations.
void installOperationPopup(FeatureLayer& layer) { layer.definePage<LeagueMemOperationPage>("LeagueMemOperationPage"); }

}  // namespace qel::league
