#include "qel/framework/popups/confirm.h"

#include <utility>

#include "qel/framework/page/page.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

constexpr int kLineWidth = 20;

class ConfirmPopup final : public Page {
 public:
  static HandOff handOff() { return HandOff::of<CommonPopupPageConfirmAndClose>(); }

  explicit ConfirmPopup(const PageContext& context) : Page(context, "PopUpN.ptxi") {
    onButton("onViewPackage", [this] { answer(true); });
    onButton("onFunction2", [this] { answer(false); });
    onButton("onClose", [this] { answer(false); });
  }

 private:
  /// Every entry clears the answer, so that closed without a press the popup reports nothing, but one that ends its
  /// being covered by a question asked over it: that one's answer may not have been read yet.
  void onEnter() override {
    if (!std::exchange(leftCovered_, false)) layer().state<CommonPopupPageConfirmAndClose>().agree = false;
    view().setText("mTitle", question_.mTitle);
    view().setText("mPopMsg", host().maths.stringAutoReturnForQel(question_.mPopMsg, kLineWidth));
    view().setText("mFunction1", question_.mConfrim);
    view().setText("mFunction", text("@Cancle"));
  }

  void onExit() override { leftCovered_ = isCovered(); }

  void answer(bool agree) {
    layer().state<CommonPopupPageConfirmAndClose>().agree = agree;
    close();
  }

  /// The question, as its opener wrote it for the push of this visit: of two pushed in one handler, or one over the
  /// other, each shows its own. The answer is the opener's, in the module state.
  const CommonPopupPageConfirmAndClose& question_ = handed<CommonPopupPageConfirmAndClose>();
  bool leftCovered_ = false;  ///< It left as a visit of the popup covered it.
};

}  // namespace

void installConfirmPopup(FeatureLayer& layer) {
  layer.state<CommonPopupPageConfirmAndClose>();  // Takes its texts.

  layer.definePage<ConfirmPopup>(CommonPopupPageConfirmAndClose::kPageName);
}

}  // namespace qel
