// The dialog that sells new warrior challenges for gold.
#include "qel/activities/contests/install.h"
#include "qel/activities/contests/warrior_data.h"
#include "qel/framework/page/page.h"

namespace qel::activities {
namespace {

constexpr Request<OPWarriorChallengeGoldRefresh> OPCODE_WARRIOR_CHANGLLENGE_REFRESH_C{20603};

class WarriorChallengeRefreshConfirmDialog final : public Page {
 public:
  explicit WarriorChallengeRefreshConfirmDialog(const PageContext& context)
      : Page(context, "WarriorChallengePromptPopUp.ptxi") {
    // Both buttons only pop the dialog, so nothing is sent.
    for (const auto* selector : {"onClose", "onViewPackage"}) {
      onButton(selector, &WarriorChallengeRefreshConfirmDialog::pop);
    }
    onButton("onFunction2", &WarriorChallengeRefreshConfirmDialog::onConfirm);
  }

 private:
  void onEnter() override {
    view().setText("mTitle", text("@SystemMessage"));
    view().setText("mPopMsg", text("@WarriorChallengeTimesNotEnough"));
    // Until a reply has brought the price, the label keeps what the layout gives it.
    if (data_.refreshNeedGold) view().setText("mDiamondNum", *data_.refreshNeedGold);
    view().setText("mFunction", text("@Confirm"));
  }

  /// The page beneath closes the dialog when the reply arrives.
  void onConfirm() {
    // With no price known there is nothing to compare the gold with, so the press does nothing and
    // the dialog stays open.
    if (!data_.refreshNeedGold) return;
    // Gold equal to the price is enough: at a price of 50, a player with 50 sends the request and
    // one with 49 gets the prompt.
    if (player().goldcoins < *data_.refreshNeedGold) return promptNotEnoughGold(GoldPrompt::NoticeAndRecharge);
    send(OPCODE_WARRIOR_CHANGLLENGE_REFRESH_C, versioned<OPWarriorChallengeGoldRefresh>(1));
  }

  // A reference to the layer's state, not a copy, so onConfirm compares with the price held at the
  // press, while the label shows the one read in onEnter.
  const WarriorChallengeData& data_ = layer().state<WarriorChallengeData>();
};

}  // namespace

void installWarriorDialog(FeatureLayer& layer) {
  layer.definePage<WarriorChallengeRefreshConfirmDialog>(kWarriorDialog);
}

}  // namespace qel::activities
