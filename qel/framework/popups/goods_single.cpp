#include "qel/framework/popups/goods_single.h"

#include "qel/framework/page/page.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

constexpr int kPlainQuality = 4;  ///< The plainest that this popup shows.
constexpr int kLargeIconType = 32001;
constexpr float kLargeIconFactor = 2.5F;

/// The first opening fixes the icon's scale for the rest of the run.
struct IconScale {
  std::optional<float> normal;
};

class GoodsShowSinglePage final : public Page {
 public:
  static HandOff handOff() { return HandOff::of<GoodsShowSingleInfo>(); }

  explicit GoodsShowSinglePage(const PageContext& context) : Page(context, "DeepSeaTreasurePage.ptxi") {
    logCreation();
    onButton("onButton", &GoodsShowSinglePage::close);
    onButton("onClose", &GoodsShowSinglePage::close);
  }

 private:
  void onEnter() override {
    const auto item =
        host().resources.getResInfoByTypeAndId(goods_.mType, goods_.mItemId, goods_.mCount, goods_.mPartId);
    if (!item) return view().setVisible({"mDeepSeaNum", "mDeepSeaLV"}, false);
    const ResMainType kind = host().resources.getResMainType(item->type);
    const bool stacks = kind == ResMainType::USER_PROPERTY_TYPE || kind == ResMainType::TOOLS_TYPE;
    const int quality = stacks || item->quality < 1 || item->quality > kPlainQuality ? kPlainQuality : item->quality;
    drawIcon(*item, kind);
    view().setText("mItemName", item->name);
    common().setFrameQuality(view().imageButton("mFrame"), quality);

    const bool hasCount = goods_.mCount >= 1;
    const bool hasLevel = goods_.mCount > 1 && !stacks;
    view().setVisible("mDeepSeaNum", hasCount);
    view().setVisible("mDeepSeaLV", hasLevel);
    if (hasCount) view().setText("mItemNum", numbered("x", stacks ? item->count : 1));
    if (hasLevel) {
      view().setText("mItemLV", item->count);
      view().setColor("lvlnum1", common().getQualityColor(quality));
    }
  }

  void drawIcon(const ResInfo& item, ResMainType kind) {
    Sprite* icon = view().sprite("mHeadPic");
    if (!icon) return;
    auto& scale = layer().state<IconScale>().normal;
    if (!scale) scale = kind == ResMainType::DISCIPLE_TYPE ? 1 : icon->getScaleX();
    icon->setTexture(item.icon);
    icon->setScale(item.type == kLargeIconType ? *scale * kLargeIconFactor : *scale);
  }

  /// As its opener wrote them for the push of this visit: of two pushed in one handler, or one over the other, each
  /// shows its own, on top and when uncovered.
  const GoodsShowSingleInfo& goods_ = handed<GoodsShowSingleInfo>();
};

}  // namespace

void installGoodsShowSinglePage(FeatureLayer& layer) { layer.definePage<GoodsShowSinglePage>("GoodsShowSinglePage"); }

}  // namespace qel
