#include "qel/framework/popups/confirm.h"

#include <utility>

#include "qel/framework/page/page.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

constexpr int kLineWidth = 20;

class ConfirmPopup final : public Page {
 public:
  explicit ConfirmPopup(const PageContext& context) : Page(context, "PopUpN.ptxi") {
    onButton("onViewPackage", [this] { answer(true); });
    onButton("onFunction2", [this] { answer(false); });
    onButton("onClose", [this] { answer(false); });
  }

 private:
  /// Only this popup's first entry clears the answer: entered again, as when a question asked over it closes, it would
  /// clear the answer given there before the opener has read it.
  void onEnter() override {
    if (!std::exchange(entered_, true)) layer().state<CommonPopupPageConfirmAndClose>().agree = false;
    view().setText("mTitle", question_.mTitle);
    view().setText("mPopMsg", host().maths.stringAutoReturnForQel(question_.mPopMsg, kLineWidth));
    view().setText("mFunction1", question_.mConfrim);
    view().setText("mFunction", text("@Cancle"));
  }

  void answer(bool agree) {
    layer().state<CommonPopupPageConfirmAndClose>().agree = agree;
    close();
  }

  /// The question, copied as the popup is made: a second visit of the popup pushed over this one is given its own, and
  /// this one shows its own when uncovered. The answer is the opener's, in the module state.
  const CommonPopupPageConfirmAndClose question_ = layer().state<CommonPopupPageConfirmAndClose>();
  bool entered_ = false;
};

}  // namespace

void installConfirmPopup(FeatureLayer& layer) {
  layer.state<CommonPopupPageConfirmAndClose>();  // Takes its texts.

  layer.definePage<ConfirmPopup>(CommonPopupPageConfirmAndClose::kPageName);
}

}  // namespace qel
