// The confirmation of a kick.
#include <string>

#include "qel/league/common/hand_offs.h"
#include "qel/league/common/league_page.h"
#include "qel/league/members/install.h"

namespace qel::league {
namespace {

constexpr Request<OPKillAllianceMember> OPCODE_KILL_ALLIANCE_C{40015};
constexpr Reply<OPKillAllianceMemberRet> OPCODE_KILL_ALLIANCE_S{40016};

class LeagueKickPage final : public LeaguePage {
 public:
  explicit LeagueKickPage(const PageContext& context) : LeaguePage(context, "LeagueKickPage") {
    onButton("onConfirm", &LeagueKickPage::onConfirm);
    onButton("onBack", &LeagueKickPage::close);
    onButton("onClose", &LeagueKickPage::close);
    onReply(OPCODE_KILL_ALLIANCE_S, &LeagueKickPage::onKicked);
  }

 private:
  void onEnter() override {
    registerPacket();
    view().setText("mPlayerName", kickedName_);
  }

  void onConfirm() {
    OPKillAllianceMember request;
    request.set_targertplayerid(kickedId_);
    send(OPCODE_KILL_ALLIANCE_C, request);
  }

  void onKicked() {
    notice("@LeagueKickMemSuccess");
    pages().refreshPage("LeagueMemberPage");
    close();
  }

  /// Taken as the popup is made: a second visit of it pushed over this one is handed another, and this one still acts
  /// on its own when uncovered.
  const int kickedId_ = static_cast<int>(blackBoard().getVaribleAsUint(kKickedId));
  const std::string kickedName_ = blackBoard().getVarible(kKickedName);
};

}  // namespace

void installKickPopup(FeatureLayer& layer) { layer.definePage<LeagueKickPage>("LeagueKickPage"); }

}  // namespace qel::league
