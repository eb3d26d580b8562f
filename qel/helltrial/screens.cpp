// The trial page's two screens: the doors before a run, and the ladder during one.
#include <utility>

#include "qel/framework/common/config_table.h"
#include "qel/helltrial/embedded_page.h"
#include "qel/helltrial/pages.h"
#include "qel/helltrial/trial_fights.h"

namespace qel::helltrial {
namespace {

// Kept in the layer, so the help text is put together once and reused by later visits.
struct StartScreenState {
  HelpRows HellTrialHelpConfig;
};

class HellTrialStartPage final : public EmbeddedPage {
 public:
  explicit HellTrialStartPage(const PageContext& context) : EmbeddedPage(context) {
    onButton("onStartTest", &HellTrialStartPage::onStartTest);
    onButton("onHelp", &HellTrialStartPage::onHelp);
    onButton("onShowRanking", [this] { showRanking(HelTrialRankType::yesterday); });
  }

 private:
  void onInit() override { container().loadPtxiFile("InfernalTestPageA.ptxi", true); }
  void onEnter() override { view().runAnimation("Untitled Timeline"); }

  void onStartTest() {
    // A second press is ignored until the "Start" timeline has ended and released the lock.
    if (std::exchange(state_.isRunAnimation, true)) return;
    // Set before the request is sent, so that the flag is already up when the reply is handled.
    state_.openDoorFlag = true;
    auto request = versioned<DisTrialInfo>(HelTrialInfo::version);
    request.set_isstart(true);
    send(OPCODE_DIS_TRIAL_INFO_C, request);
  }

  // Other timelines, such as the one run on entering, must not open the door or release the start
  // lock.
  void onAnimationDone(std::string_view timeline) override {
    if (timeline != "Start") return;
    trialView_.playOpenDoorAnimation();
    state_.isRunAnimation = false;
  }

  void onHelp() {
    auto& help = layer().state<StartScreenState>().HellTrialHelpConfig;
    if (help.empty()) {
      // The title goes in first and also marks the rows as loaded, so even an empty table is not
      // read again. Table rows follow as "1. text".
      help.push_back({{}, text("@HellTrialHelpTitle")});
      for (const TableRow& row : readTable(host(), "DisTrialHelp.txt")) {
        help.push_back({{}, fmt::format("{}. {}", row.row, row.text(1))});
      }
    }
    popups().showHelp(help);
  }
};

/// The fight screen.
class HellTrialMainPage final : public EmbeddedPage {
 public:
  explicit HellTrialMainPage(const PageContext& context) : EmbeddedPage(context) {
    onButton("onStartBattle", [this] { fights_.onStartBattle(); });
    onButton("onAllExecuteBtn", &HellTrialMainPage::confirmReset);
    onButton("onShowRanking", [this] { showRanking(HelTrialRankType::today); });
    onButton("onInfernalHandbook", &HellTrialMainPage::askForHandbook);
    onButton("onMysteryGuestAppearBtn", &HellTrialMainPage::onMysteryGuestAppearBtn);
  }

 private:
  void onInit() override {
    // The layout has to be loaded first, because the pages below are embedded into its holder
    // nodes.
    container().loadPtxiFile("InfernalTestPageB.ptxi", true);
    TrialScreens& screens = state_.screens;
    emptyHolder(view(), "mWarningAnimation");
    screens.redNode = embed<Page>("HellTrialWarningAnimation", "mWarningAnimation");
    int holder = 0;
    // The first handle belongs to mTestHP1 and the last to mTestHP4, so a lamp's index is one less
    // than its node number.
    for (auto& lamp : screens.soulLight) lamp = embed<Page>("HellTrialHundengPage", numbered("mTestHP", ++holder));
    emptyHolder(view(), "mBossAniPtx");
    screens.mysteryAnimationNode = embed<Page>("HellTrialMysteryAnimation", "mBossAniPtx");
  }

  void onAnimationDone(std::string_view timeline) override {
    // The end of a climb, whichever of the three timelines it used, leads on to the bonus choice,
    // the guest's warning or the unlocking.
    if (timeline == "NextLevel1" || timeline == "NextLevel2" || timeline == "NextLevel3") fights_.onClimbed();
  }

  void confirmReset() {
    // While the lock is held, a press does nothing, so a reset cannot be asked for in the middle
    // of the steps after a fight.
    if (state_.canStartBattleAndReset) popups().confirm(text("@WhetherReset"));
  }

  void onExit() override { state_.screens.leaveFightScreen(container()); }

  // Carries no state of its own; the lock and the latches are in the layer, where the other pages
  // see the same values.
  TrialFights fights_{layer()};
};

}  // namespace

void installScreens(FeatureLayer& layer) {
  layer.definePage<HellTrialStartPage>("HellTrialStartPage");
  layer.definePage<HellTrialMainPage>("HellTrialMainPage");
}

}  // namespace qel::helltrial
