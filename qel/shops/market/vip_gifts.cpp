// The shop's tab of VIP gift packs. The host's quantity page does the buying, and then asks the tab to redraw.
#include <utility>
#include <vector>

#include "qel/framework/lists/list.h"
#include "qel/shops/market/install.h"

namespace qel::shops {
namespace {

// The tools whose pageID has this value make up the tab; readGifts filters by it.
constexpr int kVipGiftPageID = 2;
constexpr int kPropInfoMode = 1;

/// Gift 30001 needs level 0, 30002 level 1, and so on. Ids outside the 30000s need none.
constexpr bool isOfferedAt(int viplevel, int giftId) { return giftId / 1000 != 30 || viplevel >= giftId % 1000 - 1; }

// Kept by the layer, so that the place is still there when the list is next built after the
// purchase page.
struct VipGiftState {
  int counts = 0;  ///< The place, from the bottom, of the gift last pressed; the next build opens there.
};

// refreshPage does the complete redraw, both on entering and when a refresh is requested. A press
// on buy only records the place and opens the quantity page.
class MarketVipGiftPage final : public Page {
 public:
  explicit MarketVipGiftPage(const PageContext& context) : Page(context, "PropsVipGift.ptxi") {
    onButton("onShowMem", [this] { pages().pushPage("PopupRecruitPreviewPage"); });
    onButton("onRecharge", [this] { pages().pushPage("RechargePage"); });
    onRefreshRequested(&MarketVipGiftPage::refreshPage);
    list_.keyBy([](int id) { return id; });
    list_.onDraw(&MarketVipGiftPage::drawGift);
    list_.onButton("onShowPropInfo", &MarketVipGiftPage::onShowPropInfo);
    list_.onButton("onBuyItem", &MarketVipGiftPage::onBuyItem);
  }

 private:
  /// An embedded page is neither loaded nor entered by the host.
  void onInit() override {
    onLoad();
    onEnter();
  }

  // The scroll view is fitted before the build, because refreshPage works out the list's position
  // from the view's height.
  void onEnter() override {
    registerMessages();
    fitScrollView("mPropsContent");
    refreshPage();
  }

  void refreshPage() {
    view().setText("mHaveGoldNum", player().goldcoins);
    view().setVisible("m1stPayPic", player().rechargenum <= 0);
    readGifts();
    // The exchange runs once, as the lambda is created, and sets counts back to 0, so one press
    // steers one build. Place 0 opens at the top. For place 2, with a view 600 high and rows of
    // 100, y is 600 - 100 * 3 = 300, which puts that row's upper edge at the top of the view.
    list_.rebuildAllItem([place = std::exchange(state_.counts, 0)](const ListMetrics& list) {
      return place == 0 ? list.top() : Point{0, list.view.height - list.row.height * static_cast<float>(place + 1)};
    });
  }

  // Skips empty table entries and tools with a negative buyCountLimit; a limit of 0 stays in. Only
  // ids are kept, so drawGift looks each tool up again.
  void readGifts() {
    gifts_.clear();
    for (int index = 0; index < tools_.getTotalNum(); ++index) {
      const ToolItem* tool = tools_.getToolItemByIdx(index);
      if (tool && tool->pageID == kVipGiftPageID && tool->buyCountLimit >= 0) gifts_.push_back(tool->itemID);
    }
  }

  void drawGift(const Row& row, int id) {
    const ToolItem* gift = tools_.getToolItemByID(id);
    if (!gift) return;
    const auto width = common().getSettingInt("GiftProps_Describe");
    row.setText("mPropName", gift->name);
    // Without the setting for the width, the description is shown as it is, with no line breaks
    // added.
    row.setText("mPropDes", width ? host().maths.stringAutoReturnForQel(gift->describe, *width) : gift->describe);
    row.setText("mPropPrice", gift->originPrice);
    row.setText("mSalePrice", gift->price);
    row.setImage("mPropPic", gift->iconPic);
    const bool bought = serverData().isBuyVipGift(id);
    // A bought gift keeps its button at any level, but disabled and labelled as bought. One not
    // yet bought shows it from its level on: 30003 gives 3 - 1, so level 2.
    row.setVisible("mBuyButtonNode", bought || isOfferedAt(player().viplevel, id));
    row.setEnabled("mBuyButton", !bought);
    row.setText("mLabel", text(bought ? "@AlreadyBuy" : "@Buy"));
  }

  // A displayPackage of 1 opens the popup; other values go to the host's shop page.
  void onShowPropInfo(int id) {
    const ToolItem* gift = tools_.getToolItemByID(id);
    if (!gift) return;
    if (gift->displayPackage == 1) return host().popups.showPropInfoPage(id, kPropInfoMode, false);
    host().ptx.getBuyPropsPage().showPropInfoForQel(id);
  }

  // Without the quantity page it returns before anything is recorded. The product and the limit to
  // one are set before the page is pushed, so that it opens with them in place.
  void onBuyItem(const Row& row, int id) {
    BuyPropsCountPage* countPage = host().ptx.getBuyPropsCountPage();
    if (!countPage) return;
    state_.counts = row.record().m_iIdx;
    common().setBlackBoardVariable("BuyProp_Gift_index", state_.counts);
    countPage->setProductID(id);
    countPage->setBuyOneOnly(true);
    pages().pushPage("BuyPropsCountPage");
  }

  VipGiftState& state_ = layer().state<VipGiftState>();
  const ToolTableManager& tools_ = host().tables.tools;
  std::vector<int> gifts_;  ///< Tool ids, in table order.
  // Declared after gifts_, which its initialiser uses.
  List<int> list_{*this,
                  {.scrollView = "mPropsContent",
                   .rowLayout = "GiftPackContent.ptxi",
                   .index = RowIndex::Placement,
                   .recalculate = Recalculate::After,
                   .swallow = true},
                  gifts_};
};

}  // namespace

void installVipGifts(FeatureLayer& layer) { layer.definePage<MarketVipGiftPage>("MarketVipGiftPage"); }

}  // namespace qel::shops
