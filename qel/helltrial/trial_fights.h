// Handing a fight to the host's battle scene, and what follows on the way back.
#pragma once

#include "qel/helltrial/trial_view.h"

namespace qel::helltrial {

/// Holds nothing but the layer. After a won floor the steps are: the reward popup, the climb, the bonus choice and
/// the guest's entrance, each where there is one; the last of them frees `canStartBattleAndReset`.
class TrialFights : private Services {
 public:
  explicit TrialFights(FeatureLayer& layer) : Services(layer), state_(layer.state<TrialState>()), view_(layer) {}

  /// Fights the current floor, unless the lock, the lamps or a waiting bonus stand in the way.
  void onStartBattle() const;
  /// Fights the guest, without any check.
  void sendMysteryFight() const;
  /// Tells the battle scene whether the fight may be skipped.
  void setSkippable(bool skippable) const;

  /// The result pass. The host enters the page twice after a fight, so a result is handled by two passes.
  void dealFightEndResult() const;
  /// When any goods popup has closed.
  void onGoodsClosed() const;
  void onClimbed() const;
  /// Announces the guest that waits, or else frees the lock.
  void announceGuestOrUnlock() const;
  /// On leaving the page.
  void endVisit() const;

 private:
  void showSelectAddAttr() const;
  void prepareReturn() const;
  void onFloorWon() const;
  void onGuestBeaten() const;

  TrialState& state_;
  TrialView view_;
};

}  // namespace qel::helltrial
