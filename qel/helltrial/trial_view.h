// Drawing the trial's two screens from its state.
#pragma once

#include <functional>
#include <string_view>

#include "qel/helltrial/trial_state.h"

namespace qel::helltrial {

/// Holds nothing but the layer. Whatever needs a screen that is gone, or a run before there is one, does nothing.
class TrialView : private Services {
 public:
  explicit TrialView(FeatureLayer& layer) : Services(layer), state_(layer.state<TrialState>()) {}

  // The start screen.
  void refreshStartPage() const;
  /// Both take effect on a later frame.
  void playOpenDoorAnimation() const;
  void playCloseDoorAnimation() const;

  // The fight screen.
  void refresh() const;
  /// Sets the ladder to the current floor; climbs to it.
  void RunPosAnimaiton() const;
  void RunNextLevelAnn() const;
  /// Shows the lamps that are lit.
  void ReLightHundeng() const;
  /// Plays the going out of the lamp that a lost fight has cost.
  void putOutLamp() const;
  /// Shows or hides the handbook button.
  void MingkeBook() const;
  /// Writes a guardian's clear condition into "mLevel", of the fight screen or of a popup.
  void drawCondition(const View& view, int guardianId) const;

  // The mystery guest.
  bool isGuestShown() const;
  void showGuest(bool shown) const;
  /// Starts the count-down with the run's guest time. Without any it removes the count-down and returns false.
  bool startGuestTime() const;
  /// Removes the count-down and hides the guest.
  void dismissGuest() const;
  /// The picture of a guest that was beaten before, else the silhouette.
  void setMysteryIcon(bool isUse) const;
  /// Hides the guest and the handbook button and plays the warning, whose end brings the guest in.
  void warnOfGuest() const;

 private:
  void drawFloorReward(const View& fight, int floor) const;
  void drawHeads(const View& fight, const DisTrialInfoPro& run) const;
  void runOnDoor(std::function<void()> step) const;
  void enterRun() const;
  void setFightNodeVisible(std::string_view node, bool visible) const;

  const TrialState& state_;
};

}  // namespace qel::helltrial
