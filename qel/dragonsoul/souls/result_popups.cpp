// The popups that name what a draw has won, and close by themselves.
#include <algorithm>

#include "qel/dragonsoul/souls/draw_results.h"
#include "qel/dragonsoul/souls/install.h"
#include "qel/dragonsoul/souls/soul_look.h"
#include "qel/framework/common/count_down.h"
#include "qel/framework/page/page.h"

namespace qel::dragonsoul {
namespace {

constexpr std::string_view kCloseTime = "GetOneDragonSoulClose";  // Both the count-down and the setting.
constexpr int kFragmentType = 10000;
constexpr int kSoulType = 70000;
constexpr int kLines = 10;
constexpr int kMarginLines = 2;

// Shared course of both popups: entering fills the layout through show() and starts the
// count-down, and each frame polls it until it reaches zero. A subclass supplies only the layout
// and show(). The overrides here are final, so that no popup can lose the closing.
class ResultPopup : public Page {
 public:
  static HandOff handOff() { return HandOff::of<DrawResults>(); }

 protected:
  ResultPopup(const PageContext& context, std::string_view layout) : Page(context, layout) {
    onButton("onClose", &ResultPopup::pop);
  }

  virtual void show(const DrawResults& results) = 0;

 private:
  void onEnter() final {
    show(results_);
    // Without the setting no count-down is started.
    if (const auto seconds = common().getSettingInt(kCloseTime)) closeTimer_.start(*seconds);
  }

  void onExecute() final {
    if (closeTimer_.poll() != 0) return;
    closeTimer_.remove();
    close();
  }

  /// As the draw's answer wrote them for the push of this visit: a second popup pushed over this one is given the next
  /// draw's, and this one shows its own when uncovered.
  const DrawResults& results_ = handed<DrawResults>();
  CountDown closeTimer_{host(), kCloseTime};
};

class DragonSoulGetPopup final : public ResultPopup {
 public:
  explicit DragonSoulGetPopup(const PageContext& context) : ResultPopup(context, "DragonSoulGetMsgOne.ptxi") {}

 private:
  // With no known soul in the results the label is left as the layout has it.
  void show(const DrawResults& results) override {
    if (const auto& soul = results.currentDragSoul) {
      setSoulText(host(), view(), "mDragonSoulName", soul->name, soul->quality);
    }
  }
};

class DragonSoulGetTenPopup final : public ResultPopup {
 public:
  explicit DragonSoulGetTenPopup(const PageContext& context) : ResultPopup(context, "DragonSoulGetMsgTen.ptxi") {}

 private:
  // The size is taken before show() shrinks the panel. Each later height is worked out from this
  // one, not from the current one, so showing again does not shrink the panel twice.
  void onLoad() override {
    Page::onLoad();
    if (const Node* panel = background()) fullSize_ = panel->getContentSize();
  }

  // Each reward keeps the line of its place in the reply. One that itemOf cannot name leaves its
  // line hidden as a gap, yet still counts towards the height of the panel.
  void show(const DrawResults& results) override {
    const auto& entries = results.tenReward.reward();
    for (int line = 1; line <= kLines; ++line) {
      const auto* entry = elementAt(entries, line - 1);
      const auto item = entry ? itemOf(*entry) : std::nullopt;
      const std::string label = numbered("mDragonSoulName", line);
      view().setVisible(label, item.has_value());
      if (item) setSoulText(host(), view(), label, item->name, item->quality);
    }
    // Four rewards give (4 + 2) / (10 + 2), half of the full height; ten or more give all of it,
    // and none still leaves the two margin lines.
    const auto lines = static_cast<float>(std::min(entries.size(), kLines) + kMarginLines);
    if (Node* panel = background()) {
      panel->setContentSize({fullSize_.width, fullSize_.height * lines / (kLines + kMarginLines)});
    }
  }

  // Fragments are not in the soul table, so an item is made up for them, with a name from the
  // texts and the best quality for its colour. Other reward types, and souls that the table lacks,
  // have no name to show.
  std::optional<DragonSoulItem> itemOf(const OPRewardInfoRet::RewardInfo& entry) const {
    if (entry.itemtype() == kFragmentType) return DragonSoulItem{text("@DragonSoulFragment"), kBestQuality};
    if (entry.itemtype() != kSoulType) return std::nullopt;
    const DragonSoulItem* soul = host().dragonSouls.table.getDragonSoulItemById(entry.itemid());
    return soul ? std::optional(*soul) : std::nullopt;
  }

  Node* background() const { return container().getVarScale9Sprite("mMessagePic"); }

  Size fullSize_;  ///< Of the background, as laid out for ten lines.
};

}  // namespace

void installResultPopups(FeatureLayer& layer) {
  layer.definePage<DragonSoulGetPopup>("DragonSoulGetPopup");
  layer.definePage<DragonSoulGetTenPopup>("DragonSoulGetTenPopup");
}

}  // namespace qel::dragonsoul
