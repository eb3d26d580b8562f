// The way into the League, and what the server may tell of it whatever page is open.
#include <optional>
#include <utility>

#include "qel/league/common/buildings.h"
#include "qel/league/common/opcodes.h"
#include "qel/league/home/install.h"

namespace qel::league {
namespace {

constexpr Request<OPAllianceInfo> OPCODE_ALLIANCE_INFO_C{40001};
constexpr Reply<OPAllianceInfoRet> OPCODE_ALLIANCE_INFO_S{40002};
constexpr Reply<OPPushTranferInfo> OPCODE_PUSH_TRANFER_INFO_S{40048};
constexpr Reply<OPPushAppointmentInfo> OPCODE_PUSH_APPOINTMENT_INFO_S{40050};
constexpr Reply<OPPushDissolutionInfo> OPCODE_PUSH_DISSOLUTION_INFO_S{40052};
constexpr Reply<OPPushKillInfo> OPCODE_PUSH_KILL_INFO_S{40054};

constexpr int kLeagueButtonIndex = 5;
constexpr std::string_view kChatBoardClosed = "CHATBOARDISCLOSED";

/// Where a member lands.
enum class Landing { Home, Dungeon };

// Lives in the layer's state, so that the request, its reply and later pushes all see the same
// values whichever copy of Entry handles them.
struct EntryState {
  Landing landing = Landing::Home;  ///< Of the last request, until its reply.
  std::optional<bool> isMember;     ///< Absent until a reply or a push has told.
};

// A light handle that the hooks and listeners copy. Its methods are const because the lambdas hold
// const copies; they can still change the league and the entry state, which are references into
// the layer.
class Entry : public Services {
 public:
  using Services::Services;

  void enter(Landing landing) const {
    // Stops only when the variable exists and is false; when it is absent, entry goes on.
    if (blackBoard().hasVarible(kChatBoardClosed) && !blackBoard().getVaribleAsBool(kChatBoardClosed)) return;
    // A missing setting counts as 0 and so sets no minimum level.
    if (player().level < common().getSettingReal("ArmyGroupNeedLevel").value_or(0)) return notice("@LeagueLowLevel");
    // The reply handler learns the destination from here. If two requests go out before a reply,
    // the later landing replaces the earlier.
    state_.landing = landing;
    send(OPCODE_ALLIANCE_INFO_C, versioned<OPAllianceInfo>(1));
  }

  void onInfo(const OPAllianceInfoRet& reply) const {
    // Reading the landing also resets it, so a dungeon landing is used for one reply only and a
    // further reply leads to the home page.
    const Landing landing = std::exchange(state_.landing, Landing::Home);
    setMember(reply.has_allianceinfo());
    league_.LeagueInfoList.clear();
    league_.updateLeagueInfoList(reply.alliancelist());
    if (reply.has_allianceinfo()) {
      // The league's info is renewed before the dungeon check and the push, so that both work with
      // what this reply brought.
      league_.updateLeagueBasicInfo(reply.allianceinfo(), player());
      // A request for the dungeon falls back to the home page while the dungeon is not open.
      pages().pushPage(landing == Landing::Dungeon && isDungeonOpen(*this) ? "LeagueBattlePage" : "LeagueHomePage");
    } else {
      mainFrame().setButtonIndex(kLeagueButtonIndex);
      pages().showPage("LeagueApplyPage");
    }
    league_.LeagueCooldownTime = reply.limittime();
    // Marks the player as being inside the League. onExpelled reads this, and the home page clears
    // it on the way back.
    league_.LeagueInFlag = true;
  }

  void onMadeLeader() const {
    notice("@AppointAsLeaderSuccess");
    league_.LeagueBasicInfo.post = LeaguePost::Leader;
  }

  // The post is stored whatever it is, but only the assistant's is announced; a demotion to
  // Member, say, passes without a notice.
  void onAppointed(LeaguePost newPost) const {
    if (newPost == LeaguePost::LeaderAssistant) notice("@AppointAsLeaderAssistantSuccess");
    league_.LeagueBasicInfo.post = newPost;
  }

  void onDissolved() const {
    setMember(false);
    notice("@LeagueDisscolutionSuccess");
    pages().showPage("MainPage");
  }

  // Unlike onDissolved, this gives no notice, and it moves the player to the main page only if
  // they are inside the League.
  void onExpelled() const {
    setMember(false);
    if (league_.LeagueInFlag) pages().showPage("MainPage");
  }

  // The player's alliance id decides only until something has been told. After an exit the stored
  // false wins, even if the id is still above 0.
  bool isMember() const { return state_.isMember.value_or(player().allianceId > 0); }
  void setMember(bool member) const { state_.isMember = member; }

 private:
  League& league_ = layer().state<League>();
  EntryState& state_ = layer().state<EntryState>();
};

}  // namespace

// The local entry ends with this function, so each lambda captures a copy of it, not a reference.
void installEntry(FeatureLayer& layer) {
  const Entry entry(layer);
  Hooks& hooks = layer.hooks();
  const auto enterHome = [entry] { entry.enter(Landing::Home); };
  hooks.MainScene_onLeagueButton = enterHome;
  hooks.MainFrame_onLeagueBtn = enterHome;
  hooks.LianMeng_gotoTotem = enterHome;  // There is no totem page.
  hooks.GoToLianMengBattlePage = [entry] { entry.enter(Landing::Dungeon); };
  hooks.HasLeagua = [entry] { return entry.isMember(); };
  // Only the first number is used; the second is ignored.
  hooks.UpdateLeaguaContribution = [entry](int left, int) { entry.player().personalAllianceContribution = left; };

  entry.listen(OPCODE_ALLIANCE_INFO_S, [entry](const OPAllianceInfoRet& reply) { entry.onInfo(reply); });
  entry.listen(OPCODE_CREATE_ALLIANCE_S, [entry](const OPCreateAllianceRet&) { entry.setMember(true); });
  // These replies change the membership alone. Moving to another page is left to whoever sent the
  // request, while the dissolution push below does both.
  entry.listen(OPCODE_EXIT_ALLIANCE_S, [entry] { entry.setMember(false); });
  entry.listen(OPCODE_DISSOLUTION_ALLIANCE_S, [entry] { entry.setMember(false); });
  entry.listen(OPCODE_PUSH_TRANFER_INFO_S, [entry] { entry.onMadeLeader(); });
  entry.listen(OPCODE_PUSH_APPOINTMENT_INFO_S,
               [entry](const OPPushAppointmentInfo& push) { entry.onAppointed(LeaguePost{push.postion()}); });
  entry.listen(OPCODE_PUSH_DISSOLUTION_INFO_S, [entry] { entry.onDissolved(); });
  entry.listen(OPCODE_PUSH_KILL_INFO_S, [entry] { entry.onExpelled(); });
}

}  // namespace qel::league
