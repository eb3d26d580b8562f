/*
 * Shows a titled, scrolling list of goods from the GoodsViewPage handed over for this push.
 * Entering sets the texts and rebuilds the rows, drawRow fills one row from its item, and a press
 * on a row's frame opens the details of that item. Leaving releases the rows, and the next entry
 * builds them again.
 */
#include "qel/framework/popups/goods_list.h"

#include "qel/framework/lists/list.h"
#include "qel/framework/popups/install.h"

namespace qel {
namespace {

constexpr int kDescriptionWidth = 19;

class GoodsShowListPage final : public Page {
 public:
  static HandOff handOff() { return HandOff::of<GoodsViewPage>(); }

  explicit GoodsShowListPage(const PageContext& context) : Page(context, "PackPreivew.ptxi") {
    logCreation();
    onButton("onConfirm", &GoodsShowListPage::close);
    onButton("onClose", &GoodsShowListPage::close);
    onButton("onShareBtn", [this] { host().popups.Pop_Box(); });
    list_.onDraw(&GoodsShowListPage::drawRow);
    list_.onButton("onFrameButton", &GoodsShowListPage::onFrameButton);
  }

 private:
  void onEnter() override {
    showSharing();
    view().setText("mPackPageMsg", text(goods_.mMsgContent));
    view().setText("mTitle", text(goods_.mTitle));
    list_.rebuildAllItem();
  }

  // One of the two nodes ends up visible, by the channel's shareSwitch. If the channel is not in
  // the table or the layout lacks either node, neither is touched.
  void showSharing() {
    const auto* channel = host().tables.platformRoles.getPlatformRoleByName(host().libOS.getClientChannel());
    if (!channel || !view().node("mShareNode") || !view().node("mNoShareNode")) return;
    view().setVisible("mShareNode", channel->shareSwitch != 0);
    view().setVisible("mNoShareNode", channel->shareSwitch == 0);
  }

  void drawRow(const Row& row, const ResInfo& item) {
    row.setIcon("mFrameBack", "mPropPic", item);
    row.setQualityText("mPropName", item.name, item.quality);
    row.setText("mNumber", item.count);
    row.setText("mPropTag", item.typeName);
    row.setText("mPropExplain", host().maths.stringAutoReturnForQel(item.describe, kDescriptionWidth));
  }

  void onFrameButton(const ResInfo& item) {
    if (item.itemId != 0) host().popups.showResInfo(item.type, item.itemId);
  }

  void onExit() override { list_.release(); }

  /// As its opener wrote them for the push of this visit: of two pushed in one handler, or one over the other, each
  /// shows its own, on top and when uncovered.
  const GoodsViewPage& goods_ = handed<GoodsViewPage>();
  // Must stay below goods_: members are initialised in the order of their declaration, and the
  // list is built from goods_.mViewGoodsListInfo.
  List<ResInfo> list_{
      *this, {.scrollView = "mContent", .rowLayout = "PackPreviewContent.ptxi"}, goods_.mViewGoodsListInfo};
};

}  // namespace

void installGoodsShowListPage(FeatureLayer& layer) { layer.definePage<GoodsShowListPage>("GoodsShowListPage"); }

}  // namespace qel
