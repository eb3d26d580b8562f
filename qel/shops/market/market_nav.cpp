// The shop: a strip of tabs from the host's shop table, and below it the page of the tab selected.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "qel/framework/lists/list.h"
#include "qel/shops/market/install.h"

namespace qel::shops {
namespace {

/// A tab's id is also its kind.
enum class TabKind { Market = 1, Props = 2, Script = 3 };

constexpr std::string_view kRequestedTab = "MarketNavPageID";
constexpr int kBottomBarButton = 6;

// Shows at most one content page at a time, and openTab does the switching. A host page is driven
// by hand from here, through load, Enter, Execute, Exit and unload; a script page is created by
// the engine and only ended here.
class MarketNavPage final : public Page {
 public:
  explicit MarketNavPage(const PageContext& context) : Page(context, "PropsNavigation.ptxi") {
    strip_.keyBy([](int id) { return id; });
    strip_.onDraw(&MarketNavPage::drawTab);
    strip_.onButton("onFrameButton", &MarketNavPage::openTab);
  }

 private:
  // The ids are refilled before the strip is built from them. openTab follows the build because it
  // marks the rows that are live by then.
  void onEnter() override {
    tabs_.clear();
    for (int index = 0; index < table_.getTotalNum(); ++index) {
      if (const MarketItem* tab = table_.getMarketItemByIdx(index)) tabs_.push_back(tab->itemID);
    }
    strip_.rebuildAllItem();
    openTab(takeRequestedTab());
    mainFrame().setButtonIndex(kBottomBarButton);
  }

  /// The host's request serves one entering.
  int takeRequestedTab() {
    if (!blackBoard().hasVarible(kRequestedTab)) return static_cast<int>(TabKind::Market);
    const unsigned id = blackBoard().getVaribleAsUint(kRequestedTab);
    blackBoard().delVarible(kRequestedTab);
    return static_cast<int>(id);
  }

  void drawTab(const Row& row, int id) {
    const MarketItem* tab = table_.getMarketItemByID(id);
    if (!tab) return;
    row.setText("mName", tab->name);
    row.setVisible("mNavNew", false);
    row.setImage("mFrame", tab->iconPic);
    if (MenuItemImage* frame = row.imageButton("mFrameBack")) {
      frame->setNormalImage(setting("FrameNormal_ImageFile4"));
      frame->setSelectedImage(setting("FrameImage_AdventureSelected"));
    }
    // Covers rows drawn after a tab was opened; openTab itself marks only the rows live at that
    // moment.
    row.setSelected("mFrameBack", id == currentPageID_);
  }

  // Pressing the open tab again changes nothing, so its page is not ended and loaded anew. An id
  // that the table lacks still ends the old page and becomes the current one, with the content
  // left empty.
  void openTab(int id) {
    if (id == currentPageID_) return;
    for (const Row& row : strip_.liveRows()) row.setSelected("mFrameBack", row.record().mID == id);
    endCurrentPage();
    const MarketItem* tab = table_.getMarketItemByID(id);
    if (Node* content = view().node("mPropsContent"); content && tab) showPage(*tab, *content);
    currentPageID_ = id;
  }

  /// A tab of no known kind leaves the content empty.
  void showPage(const MarketItem& tab, Node& content) {
    switch (TabKind{tab.itemID}) {
      case TabKind::Market:
        return showHostPage(host().ptx.getMarketPage(), content);
      case TabKind::Props:
        return showHostPage(host().ptx.getBuyPropsPage(), content);
      case TabKind::Script:
        const auto page = host().engine.createPage(tab.qelFile);
        scriptPage_ = page;
        return content.addChild(page);
    }
  }

  // The page is loaded and entered before its node joins the content. The pointer kept here does
  // not own the page; it lets onExecute and endCurrentPage reach it.
  void showHostPage(HostPage& page, Node& content) {
    page.load();
    page.Enter();
    content.addChild(page.node());
    hostPage_ = &page;
  }

  void onExecute() override {
    if (hostPage_) hostPage_->Execute();
  }

  // The id is reset because openTab ignores the current one: after leaving on tab 1, entering on
  // tab 1 again would otherwise show no page.
  void onExit() override {
    strip_.release();
    endCurrentPage();
    currentPageID_.reset();
  }

  /// Forgets the page too, so that none is ended twice.
  void endCurrentPage() {
    const auto end = [](const auto& page) {
      if (!page) return;
      page->Exit();
      page->unload();
    };
    end(std::exchange(hostPage_, nullptr));
    end(std::exchange(scriptPage_, {}).lock());
    // Comes last, so that Exit and unload run while the page's node is still in the content.
    if (Node* content = view().node("mPropsContent")) content->removeAllChildren();
  }

  const MarketTableManager& table_ = host().tables.market;
  std::optional<int> currentPageID_;
  // The current page is one of these two, or none.
  HostPage* hostPage_ = nullptr;
  // Weak, so this member does not keep the page alive. endCurrentPage locks it, and skips Exit and
  // unload if the page is already gone.
  std::weak_ptr<PtxScriptContainer> scriptPage_;
  std::vector<int> tabs_;
  // Declared after tabs_, which its initialiser uses.
  List<int> strip_{*this,
                   {.scrollView = "mNavContent",
                    .rowLayout = "AdventureNavButton.ptxi",
                    .shape = ListShape::Strip,
                    .order = ListOrder::FirstToLast,
                    .index = RowIndex::PositionFromZero,
                    .recalculate = Recalculate::After,
                    .swallow = true},
                   tabs_};
};

}  // namespace

void installMarketNav(FeatureLayer& layer) { layer.definePage<MarketNavPage>("MarketNavPage"); }

}  // namespace qel::shops
