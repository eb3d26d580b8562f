#include "qel/framework/popups/message_box.h"

#include "qel/framework/page/page.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

constexpr int kLineWidth = 25;

class MessageBoxPopup final : public Page {
 public:
  static HandOff handOff() { return HandOff::of<MessageBoxPopupPage>(); }

  explicit MessageBoxPopup(const PageContext& context) : Page(context, "RebateCouponPopUp.ptxi") {
    onButton("onButton", &MessageBoxPopup::onConfirm);
    onButton("onClose", &MessageBoxPopup::close);
  }

 private:
  void onEnter() override {
    view().setText("mTitle", text(box_.mTitle));
    view().setText("mPopMsg", host().maths.stringAutoReturnForQel(box_.mPopMsg, kLineWidth));
    view().setText("mConfirm", text(box_.mConfrim));
  }

  void onConfirm() {
    close();
    if (!box_.mGoToPage.empty()) pages().showPage(box_.mGoToPage);
  }

  /// As its opener wrote them for the push of this visit: of two pushed in one handler, or one over the other, each
  /// shows its own, on top and when uncovered.
  const MessageBoxPopupPage& box_ = handed<MessageBoxPopupPage>();
};

}  // namespace

void installMessageBoxPopupPage(FeatureLayer& layer) { layer.definePage<MessageBoxPopup>("MessageBoxPopupPage"); }

}  // namespace qel
