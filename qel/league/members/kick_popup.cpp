// The confirmation of a kick.
#include "qel/league/common/hand_offs.h"
#include "qel/league/common/league_page.h"
#include "qel/league/members/install.h"

namespace qel::league {
namespace {

constexpr Request<OPKillAllianceMember> OPCODE_KILL_ALLIANCE_C{40015};
constexpr Reply<OPKillAllianceMemberRet> OPCODE_KILL_ALLIANCE_S{40016};

// Asks before a member is removed. The opener hands over an id and a name: the name is only
// displayed, and the id alone decides who is kicked.
class LeagueKickPage final : public LeaguePage {
 public:
  static HandOff handOff() { return HandOff::of({kKickedId, kKickedName}); }

  explicit LeagueKickPage(const PageContext& context) : LeaguePage(context, "LeagueKickPage") {
    onButton("onConfirm", &LeagueKickPage::onConfirm);
    onButton("onBack", &LeagueKickPage::close);
    onButton("onClose", &LeagueKickPage::close);
    onReply(OPCODE_KILL_ALLIANCE_S, &LeagueKickPage::onKicked);
  }

 private:
  void onEnter() override {
    registerPacket();
    view().setText("mPlayerName", handedVariable(kKickedName).text);
  }

  void onConfirm() {
    OPKillAllianceMember request;
    // Read at the press, not stored on entering, and cast because the message field is signed.
    request.set_targertplayerid(static_cast<int>(handedVariable(kKickedId).asUint));
    send(OPCODE_KILL_ALLIANCE_C, request);
  }

  void onKicked() {
    notice("@LeagueKickMemSuccess");
    // The popup does not touch the member list itself. It has the member page refresh, so that the
    // kicked member does not stay on show once the popup closes.
    pages().refreshPage("LeagueMemberPage");
    close();
  }
};

}  // namespace

void installKickPopup(FeatureLayer& layer) { layer.definePage<LeagueKickPage>("LeagueKickPage"); }

}  // namespace qel::league
