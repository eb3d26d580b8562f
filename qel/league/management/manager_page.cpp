// The management menu: the officers' pages, and the way out of the league.
#include "qel/league/common/hand_offs.h"
#include "qel/league/common/league_page.h"
#include "qel/league/common/opcodes.h"
#include "qel/league/management/install.h"

namespace qel::league {
namespace {

constexpr Request<OPExitAlliance> OPCODE_EXIT_ALLIANCE_C{40009};

class LeagueManagerPage final : public LeaguePage {
 public:
  explicit LeagueManagerPage(const PageContext& context) : LeaguePage(context, "LeagueManagerPage.ptxi") {
    onButton("onDeclaration", [this] { replaceWith("LeagueDeclarationPage"); });
    onButton("onCode", [this] { replaceWith("LeagueSecretPage"); });
    onButton("onExamine", &LeagueManagerPage::onExamine);
    onButton("onDissolution", &LeagueManagerPage::onDissolution);
    onButton("onClose", &LeagueManagerPage::close);
    onReply(OPCODE_EXIT_ALLIANCE_S, &LeagueManagerPage::onLeft);
  }

 private:
  bool leads() const { return ownLeague().post == LeaguePost::Leader; }

  void onEnter() override {
    registerPacket();
    // A bitmap font has a wording of its own.
    const auto* leave = container().getVarLabelBMFont("mLeagueDissolution") ? "@LeaveLeague" : "@LeagueExit";
    view().setText("mLeagueDissolution", text(leads() ? "@LeagueDissolution" : leave));
    for (const auto* button : {"mLeagueDeclarationBtn", "mLeagueCodeBtn", "mLeagueExamineBtn"}) {
      view().setEnabled(button, ownLeague().post != LeaguePost::Member);
    }
  }

  /// The member page reads the flag on entering, so one that is open is closed first.
  void onExamine() {
    pages().popPage("LeagueMemberPage");
    replaceWith("LeagueMemberPage");
    common().setBlackBoardVariable(kExamineFlag, 1);
  }

  void onDissolution() {
    if (!leads()) return send(OPCODE_EXIT_ALLIANCE_C, versioned<OPExitAlliance>(1));
    common().setBlackBoardVariable(kDisKind, static_cast<unsigned>(DisKind::Dissolve));
    replaceWith("LeagueDissolutionPage");
  }

  void onLeft() {
    notice("@LeaveLeagueSuccess");
    pages().showPage("MainPage");
  }
};

}  // namespace

void installManagerPage(FeatureLayer& layer) { layer.definePage<LeagueManagerPage>("LeagueManagerPage"); }

}  // namespace qel::league
