// The base of the trial's screens and of the animations inside them.
#pragma once

#include "qel/helltrial/trial_view.h"

namespace qel::helltrial {

/// An embedded page gets no load, so it sets itself up on "qelInit". The trial page takes its replies.
class EmbeddedPage : public Page {
 protected:
  using Page::Page;

  void showRanking(HelTrialRankType tab) {
    state_.currentShowType = tab;
    mainFrame().pushPage("HelTrialRankPage");
  }

  void askForHandbook() { send(OPCODE_DIS_TRIAL_HIDE_C, versioned<DisTrialHideInfo>(HelTrialInfo::version)); }

  void onMysteryGuestAppearBtn() {
    if (!trialView_.isGuestShown()) return askForHandbook();
    pages().pushPage("HellTrialMysteryConfirm");
  }

  TrialState& state_ = layer().state<TrialState>();
  TrialView trialView_{layer()};
};

}  // namespace qel::helltrial
