#include "qel/framework/popups/simple_message.h"

#include <utility>

#include "qel/framework/page/page.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

class SimpleMessagePopup final : public Page {
 public:
  static HandOff handOff() { return HandOff::of<SimpleMessagePage>(); }

  explicit SimpleMessagePopup(const PageContext& context) : Page(context, "RebateCouponPopUp.ptxi") {
    onButton("onButton", [this] { answer(true); });
    onButton("onClose", [this] { answer(false); });
  }

 private:
  void onLoad() override {
    Page::onLoad();
    view().setText("mPopMsg", message_.mMessageTex.empty() ? "" : text(message_.mMessageTex));
    view().setText("mTitle", text("@PackPreviewPageMsg"));
    view().setText("mConfirm", text("@YesTex"));
  }

  /// The first press answers: the key and the callback are dropped, here and in the module state, so that a second
  /// press before the popup has closed calls nothing.
  void answer(bool confirmed) {
    // A copy, as the callback may replace the parameters while it runs.
    if (const auto callback = std::exchange(message_, {}).mMessageCallBack) callback(confirmed);
    layer().state<SimpleMessagePage>() = {};
    pop();
  }

  /// This visit's, from what its opener wrote for its push: of two pushed in one handler, or one over the other, each
  /// shows its own, on top and when uncovered.
  SimpleMessagePage message_ = handed<SimpleMessagePage>();
};

}  // namespace

void installSimpleMessagePage(FeatureLayer& layer) { layer.definePage<SimpleMessagePopup>("SimpleMessagePage"); }

}  // namespace qel
