// The small pages inside the fight screen: the soul lamps, the warning and the mystery guest.
#include "qel/helltrial/embedded_page.h"
#include "qel/helltrial/pages.h"

namespace qel::helltrial {
namespace {

/// One soul lamp.
class HellTrialHundengPage final : public EmbeddedPage {
 public:
  explicit HellTrialHundengPage(const PageContext& context) : EmbeddedPage(context) {}

 private:
  void onInit() override { container().loadPtxiFile("InfernalTestHP.ptxi", true); }

  void onAnimationDone(std::string_view timeline) override {
    if (timeline == "Boom") trialView_.refresh();
  }
};

/// Announces a new guest, whose time starts only when it has played.
class HellTrialWarningAnimation final : public EmbeddedPage {
 public:
  explicit HellTrialWarningAnimation(const PageContext& context) : EmbeddedPage(context) {}

 private:
  void onInit() override { container().loadPtxiFile("WarningAnimation.ptxi"); }

  void onAnimationDone(std::string_view timeline) override {
    if (timeline != "Warning") return;
    trialView_.startGuestTime();
    trialView_.showGuest(true);
    trialView_.setMysteryIcon(state_.info.isUse.value_or(false));
    play(state_.screens.mysteryAnimationNode, "MysteryGuestAppearAnimation");
  }
};

/// The guest's picture and clock, its entrance and its defeat.
class HellTrialMysteryAnimation final : public EmbeddedPage {
 public:
  explicit HellTrialMysteryAnimation(const PageContext& context) : EmbeddedPage(context) {
    onButton("onMysteryGuestAppearBtn", &HellTrialMysteryAnimation::onMysteryGuestAppearBtn);
  }

 private:
  void onInit() override { container().loadPtxiFile("InfernalTestBossAni.ptxi", true); }

  void onAnimationDone(std::string_view timeline) override {
    if (timeline == "MysteryGuestAppearAnimation") onAppeared();
    if (timeline == "MysteryGuestDead") onDefeated();
  }

  void onAppeared() {
    trialView_.RunPosAnimaiton();
    trialView_.refresh();
    state_.canStartBattleAndReset = true;
  }

  void onDefeated() {
    trialView_.dismissGuest();
    state_.canStartBattleAndReset = true;
    trialView_.refresh();
    trialView_.RunPosAnimaiton();
  }
};

}  // namespace

void installAnimations(FeatureLayer& layer) {
  layer.definePage<HellTrialHundengPage>("HellTrialHundengPage");
  layer.definePage<HellTrialWarningAnimation>("HellTrialWarningAnimation");
  layer.definePage<HellTrialMysteryAnimation>("HellTrialMysteryAnimation");
}

}  // namespace qel::helltrial
