// The popup that tells what the purchase of a month card, or its daily claim, has brought.
#include "qel/activities/month_cards/month_card2_popup.h"

#include "qel/activities/month_cards/install.h"

namespace qel::activities {
namespace {

class MonthCard2PopPage final : public MonthCard2Base {
 public:
  static HandOff handOff() { return HandOff::of<MonthCard2Result>(); }

  explicit MonthCard2PopPage(const PageContext& context) : MonthCard2Base(context, "MonthCardPopUp.ptxi") {
    for (const auto* selector : {"onGo", "onConfirmation", "onClose"}) onLoggedButton(selector, &Page::close);
  }

 private:
  void onEnter() override {
    // As the purchase's or the claim's answer wrote it for the push of this visit.
    const auto& shown = handed<MonthCard2Result>();
    view().setVisible("mBuySuccess", !shown.showReward);
    view().setVisible("mReceiveSuccess", shown.showReward);
    view().setText("mTitle", text(shown.showReward ? "@MonthCardRewardTitle" : "@MonthCardBuySuccessTitle"));
    if (shown.showReward) return drawRewards({.prefix = "mReward", .named = true}, shown.rewards);
    view().setText("mMonthCardBuySuccessTex", shown.content);
  }
};

}  // namespace

void installMonthCard2PopPage(FeatureLayer& layer) {
  layer.definePage<MonthCard2PopPage>(MonthCard2Result::kPageName);
  layer.host().mainFrame.registerScriptPage(MonthCard2Result::kPageName);
}

}  // namespace qel::activities
