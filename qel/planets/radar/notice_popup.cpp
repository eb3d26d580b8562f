// The notice of a scan's result.
#include "qel/framework/page/page.h"
#include "qel/planets/radar/install.h"
#include "qel/planets/radar/radar_state.h"

namespace qel::planets {
namespace {

// Shows the gold figures that takeScan left in RadarState; the radar page pushes it when the
// scan's seconds are over.
class MirelTreasurePopupNotice final : public Page {
 public:
  explicit MirelTreasurePopupNotice(const PageContext& context) : Page(context, "AdvRadarDetectionPopUp.ptxi") {
    // Receiving does the same as closing: takeScan has already added the gold to the player's.
    for (const auto* selector : {"onClose", "onReceive"}) onButton(selector, &MirelTreasurePopupNotice::pop);
  }

 private:
  void onEnter() override {
    const RadarState& radar = layer().state<RadarState>();
    view().setText("mGetGold", radar.newGold);
    // The text gets the old amount first, then the new one.
    view().setText("mGetGoldExplain", text("@MirelTreasureGet", radar.oldGold, radar.newGold));
  }
};

}  // namespace

void installRadarNotice(FeatureLayer& layer) { layer.definePage<MirelTreasurePopupNotice>(kNoticePopup); }

}  // namespace qel::planets
