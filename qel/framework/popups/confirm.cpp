#include "qel/framework/popups/confirm.h"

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
  void onEnter() override {
    question_.agree = false;
    view().setText("mTitle", question_.mTitle);
    view().setText("mPopMsg", host().maths.stringAutoReturnForQel(question_.mPopMsg, kLineWidth));
    view().setText("mFunction1", question_.mConfrim);
    view().setText("mFunction", text("@Cancle"));
  }

  void answer(bool agree) {
    question_.agree = agree;
    close();
  }

  CommonPopupPageConfirmAndClose& question_ = layer().state<CommonPopupPageConfirmAndClose>();
};

}  // namespace

void installConfirmPopup(FeatureLayer& layer) {
  layer.state<CommonPopupPageConfirmAndClose>();  // Takes its texts.

  layer.definePage<ConfirmPopup>(CommonPopupPageConfirmAndClose::kPageName);
}

}  // namespace qel
