// The popup that leads to the black market.
#include "qel/framework/page/page.h"
#include "qel/shops/slots/install.h"

namespace qel::shops {
namespace {

// Offers two buttons: one shows the activity of the type given here and then closes the popup, the
// other only closes it. The popup sends no request itself and keeps no state.
constexpr int kAdventureType = 124;

class BlackMarketPopup final : public Page {
 public:
  explicit BlackMarketPopup(const PageContext& context) : Page(context, "BlackMarketPopUp.ptxi") {
    onButton("onGoBtn", &BlackMarketPopup::onGoHandle);
    onButton("onClose", &BlackMarketPopup::close);
  }

 private:
  void onGoHandle() {
    pages().showAdventure(kAdventureType);
    close();
  }
};

}  // namespace

void installBlackMarketPopup(FeatureLayer& layer) { layer.definePage<BlackMarketPopup>("BlackMarketPopup"); }

}  // namespace qel::shops
