// The four small popups over the trial page.
#include "qel/framework/common/count_down.h"
#include "qel/helltrial/pages.h"
#include "qel/helltrial/trial_fights.h"

namespace qel::helltrial {
namespace {

/// Draws from the trial's state. The trial page takes the reply to its request, and closes it then.
class TrialPopup : public Page {
 protected:
  // Wires the close button for the popups built on it; their constructors add only their own
  // buttons.
  TrialPopup(const PageContext& context, std::string_view layout) : Page(context, layout) {
    onButton("onClose", &TrialPopup::pop);
  }

  const DisTrialInfoPro& run() const { return state_.info.run(); }

  // Const, so a popup draws from the state but cannot write to it; changes come with the replies
  // the trial page takes.
  const TrialState& state_ = layer().state<TrialState>();
};

/// Yesterday's bonus, shown when the doors have opened.
class HellTrialYesterdayAttr final : public TrialPopup {
 public:
  explicit HellTrialYesterdayAttr(const PageContext& context) : TrialPopup(context, "InfernalTestSystemPopUpA.ptxi") {}

 private:
  void onEnter() override {
    view().setText("mTitle", text("@SystemMessage"));
    view().setText("mAddPercentage", text("@HellTrialAddPercent", run().distrialattribute().attack()));
    view().setText("mResults", text("@YesterdayHighestNotice", run().premaxpoint()));
  }
};

/// The choices' ids and places. Messages and tables have life before defence.
enum class Bonus { Attack = 1, Defence = 2, Life = 3 };

/// The choice of one bonus out of three.
class HellTrialAddAttributePage final : public TrialPopup {
 public:
  explicit HellTrialAddAttributePage(const PageContext& context) : TrialPopup(context, "InfernalTestPageC.ptxi") {
    for (const Bonus bonus : {Bonus::Attack, Bonus::Defence, Bonus::Life}) {
      // The bonus is captured by value, so the buttons, "onTempAddChoose_1" to
      // "onTempAddChoose_3", each send their own id.
      onButton(named("onTempAddChoose_", bonus), [this, bonus] { choose(bonus); });
    }
  }

 private:
  static std::string named(std::string_view prefix, Bonus bonus) { return numbered(prefix, static_cast<int>(bonus)); }

  void onEnter() override {
    view().setText("mInfernalTestCTitle", text("@HellTrialAttributeAddTitle"));
    // The one id serves both as the stage shown here and as the key of the offer in drawChoice.
    view().setText("mFightEndCurrBattle", text("@HellTrialNowStage", state_.getAttrID));
    const DisTrialAttribute& gained = run().distrialattribute();
    drawChoice(Bonus::Attack, &BonusOffer::attack, gained.attack());
    drawChoice(Bonus::Defence, &BonusOffer::defence, gained.defence());
    drawChoice(Bonus::Life, &BonusOffer::life, gained.life());
  }

  // The member pointer picks the offer's field. An offer of 12.5 reads "+12.5%". When the table
  // has no row for the id, that label is left alone and the bonus gained so far is still written.
  void drawChoice(Bonus bonus, double BonusOffer::*offered, int gained) {
    if (const BonusOffer* offer = valueAt(state_.tables.DisTrialAttributeConfig, state_.getAttrID)) {
      view().setText(named("mTempAddAttrValue_", bonus), fmt::format("+{}%", offer->*offered));
    }
    view().setText(named("mTempConsumeStar_", bonus), fmt::format("{}%", gained));
  }

  void choose(Bonus bonus) {
    DisTrialAddAttribute request;
    // Attack is 1, defence 2 and life 3, whatever order the messages and tables have.
    request.set_id(static_cast<int>(bonus));
    send(OPCODE_DIS_TRIAL_ATTR_C, request);
  }
};

/// The purchase of a soul lamp, when none is left.
class HellTrialHundengNotEnough final : public TrialPopup {
 public:
  explicit HellTrialHundengNotEnough(const PageContext& context)
      : TrialPopup(context, "InfernalTestSystemPopUpB.ptxi") {
    onButton("onBuy", &HellTrialHundengNotEnough::onBuy);
  }

 private:
  void onEnter() override {
    view().setText("mTitle", text("@SystemMessage"));
    // A price of 50 reads "X50".
    view().setText("mDiamondNum", numbered("X", run().buylightsoulgolden()));
  }

  void onBuy() { send(OPCODE_DIS_TRIAL_BUY_LIGHT_SOUL_C, versioned<BuyLightSoul>(HelTrialInfo::version)); }
};

/// The confirmation of a guest fight.
class HellTrialMysteryConfirm final : public TrialPopup {
 public:
  explicit HellTrialMysteryConfirm(const PageContext& context)
      : TrialPopup(context, "InfernalTestMVRPromptPopUp.ptxi") {
    onButton("onConfirmation", &HellTrialMysteryConfirm::onConfirmation);
  }

 private:
  void onEnter() override {
    guestTime_.invalidate();
    const Guest* guest = valueAt(state_.tables.hideStageConfig, state_.info.npcId);
    // Without a table row or a group there is no condition to draw, so the popup logs it and
    // leaves the remaining labels as they are.
    if (!guest || !guest->group) return log("cehua biao pei cuole DisTrialHideConfig.txt");
    TrialView(layer()).drawCondition(view(), *guest->group);
    view().setText("mNumDekaron", text("@HellTrialMysteryTimes", run().hidepointfightcount()));
  }

  /// Only reads the count-down: its end is the trial page's business.
  void onExecute() override {
    // An empty poll compares as less than 0, so this one test also guards the dereference, and the
    // text stays as it is.
    if (const auto left = guestTime_.poll(); left > 0) {
      view().setText("mCD", text("@HellTrialMysteryLeave", guestTimeText(*left)));
    }
  }

  void onConfirmation() {
    // Checked here so that a spent allowance costs no request; the popup closes either way.
    if (run().hidepointfightcount() > 0) {
      TrialFights(layer()).sendMysteryFight();
    } else {
      notice("@ChallengeTimesNotEnough");
    }
    pop();
  }

  // Names the same clock that the trial page runs, so both show the same time left.
  CountDown guestTime_{host(), kGuestTime};
};

}  // namespace

// The names must stay as they are used elsewhere: the trial page closes the bonus and lamp popups
// by name.
void installPopups(FeatureLayer& layer) {
  layer.definePage<HellTrialYesterdayAttr>("HellTrialYesterdayAttr");
  layer.definePage<HellTrialAddAttributePage>("HellTrialAddAttributePage");
  layer.definePage<HellTrialHundengNotEnough>("HellTrialHundengNotEnough");
  layer.definePage<HellTrialMysteryConfirm>("HellTrialMysteryConfirm");
}

}  // namespace qel::helltrial
