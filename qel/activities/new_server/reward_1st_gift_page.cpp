// The showcase of what a player's first recharge brings.
#include <array>

#include "qel/activities/new_server/install.h"
#include "qel/framework/lists/list.h"

namespace qel::activities {
namespace {

/// An item of the catalogue, under the name, poster and quality that advertise it.
struct Exhibit {
  // Used to look the item up and to open its details; the name, picture and quality drawn on the
  // page come from the fields below.
  RewardRecord item;
  std::string_view name;
  std::string_view icon;
  int quality = 1;
};

using Shelf = std::array<Exhibit, 4>;

// One shelf makes one list row, and an exhibit's place on it is its slot in the layout. The
// entries leave out the quality and so take the default of 1.
constexpr std::array<Shelf, 1> kShowcase{Shelf{{
    {{USER_PROPERTY, USER_PROPERTY_GOLD_COINS, 1000}, "钻石3倍", "members/m1.png"},
    {{USER_PROPERTY, USER_PROPERTY_GOLD_COINS, 1000}, "百万金币", "members/m2.png"},
    {{51000, 1100, 1}, "青霜神剑", "equipposter/poster_equip_qingshuang.png"},
    {{61001, 10004, 1}, "烤鱼", "itemposter/poster_item_kaoyuda.png"},
}}};

// Works without any request of its own: entering builds the row from the constant showcase, a
// press on an exhibit opens its details, and leaving clears the list.
class Reward1stGiftPage final : public Page {
 public:
  explicit Reward1stGiftPage(const PageContext& context) : Page(context, "Reward1stGiftPage.ptxi") {
    logSteps({Step::onExit, Step::onUnLoad, Step::onGameMessage});
    onButton("onAdvExplain", [this] { pages().pushPage("RechargePage"); });
    list_.onDraw(&Reward1stGiftPage::drawShelf);
    list_.onButtons("onRewardQuality", &Reward1stGiftPage::showExhibit);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    fitScrollView("mContentView");
  }

  void onEnter() override {
    list_.rebuildAt(Point{0, 0});
    list_.setTouchEnabled(false);
  }

  void drawShelf(const Row& row, const Shelf& shelf) {
    int slot = 0;
    for (const Exhibit& exhibit : shelf) {
      // The slot is counted before the test, so an item missing from the catalogue leaves its
      // place undrawn and those after it do not move up. showExhibit relies on this when it turns
      // slot 3 back into index 2.
      ++slot;
      if (!rewards().findItem(exhibit.item)) continue;
      row.setVisible(numbered("mRewardNode", slot), true);
      row.setIcon(numbered("mRewardQuality", slot), numbered("mRewardIcon", slot), exhibit.icon, exhibit.quality);
      row.setText(numbered("mRewardName", slot), exhibit.name);
      // The count is blanked because the advertised name stands in for it: the 1000 of the first
      // two exhibits is not shown.
      row.setText(numbered("mRewardCount", slot), "");
    }
  }

  void showExhibit(const Shelf& shelf, int slot) {
    if (const Exhibit* exhibit = elementAt(shelf, slot - 1)) {
      host().popups.showResInfo(exhibit->item.type, exhibit->item.itemId);
    }
  }

  void onExit() override { list_.clearAllItem(); }

  // The list is given kShowcase itself, a constant that outlives the page, so rebuilding needs no
  // stored state.
  List<Shelf> list_{*this,
                    {.scrollView = "mContentView",
                     .rowLayout = "Reward1stGiftContent.ptxi",
                     .shape = ListShape::Strip,
                     .swallow = true},
                    kShowcase};
};

}  // namespace

void installReward1stGiftPage(FeatureLayer& layer) { layer.definePage<Reward1stGiftPage>("Reward1stGiftPage"); }

}  // namespace qel::activities
