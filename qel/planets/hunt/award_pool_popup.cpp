// The award pool: all that a seek can find, as a grid under three tabs.
#include "qel/framework/lists/list.h"
#include "qel/planets/hunt/hunt.h"
#include "qel/planets/hunt/install.h"

namespace qel::planets {
namespace {

// Shows the award pool that the server sends on each opening. The reply is kept in the layer's
// state, showTab notes the selected tab there, and the grid's filter passes only the items of that
// tab. Until a new reply comes, a pressed tab works on the items of the last one; the reply then
// goes back to the first tab.
constexpr Request<OPShowAwardsList> OPCODE_SHOW_AWARDS_LIST_C{30703};
constexpr Reply<OPShowAwardsListRet> OPCODE_SHOW_AWARDS_LIST_RET_S{30704};

constexpr int kTabs = 3;

using Item = OPShowAwardsListRet::Item;

/// Kept between openings, for a tab that is pressed before the reply.
struct OPShowAwardsListData {
  google::protobuf::RepeatedPtrField<Item> items;
  int index = 0;  ///< The selected tab.
};

class PlanetTreasureGetPopup final : public HuntPopup {
 public:
  explicit PlanetTreasureGetPopup(const PageContext& context)
      : HuntPopup(context, "AdvPlanetTreasureRewardViewPopUp.ptxi", "onReceive") {
    // `tab` is captured by value, as the loop variable is gone when a button is pressed.
    for (int tab = 1; tab <= kTabs; ++tab) onButton(numbered("onTab", tab), [this, tab] { showTab(tab); });
    onReply(OPCODE_SHOW_AWARDS_LIST_RET_S, &PlanetTreasureGetPopup::onPool);
    // Reads the index when the filter runs rather than at this point, which is why showTab stores
    // it before it calls rebuildAllItem.
    grid_.showOnly([this](const Item& item) { return item.tabs() == pool_.index; });
    grid_.onDraw(&PlanetTreasureGetPopup::drawCell);
    grid_.onButton("onShowMemberInfo",
                   [this](const Item& item) { host().popups.showResInfo(item.itemtype(), item.itemid()); });
  }

 private:
  void onEnter() override {
    registerPacket();
    view().setText("mExplain", text("@ExploreTreasureGetText"));
    view().setText("mShowMemTitle", text("@ExploreTreasureTitle"));
    grid_.setTouchEnabled(true);
    OPShowAwardsList request;
    request.set_termid(kTermId);
    send(OPCODE_SHOW_AWARDS_LIST_C, request);
  }

  void onPool(const OPShowAwardsListRet& reply) {
    pool_.items = reply.items();
    showTab(1);
  }

  void showTab(int index) {
    pool_.index = index;
    view().selectOneOf({"mTab1", "mTab2", "mTab3"}, index);
    grid_.rebuildAllItem();
  }

  void drawCell(const Row& cell, const Item& item) {
    const auto known = rewards().findItem(toRewardRecord(item));
    // An item unknown to findItem has neither icon nor name to show, so its cell goes back to the
    // layout, cover included.
    if (!known) return cell.resetToLayout({"mCover", "mFace", "mHeadPic", "name"});
    cell.setVisible("mCover", false);
    cell.setIcon("mFace", "mHeadPic", *known);
    cell.setText("name", known->name);
  }

  void onExit() override { grid_.clearAllItem(); }

  // Declared before the grid, whose initialiser uses pool_.items: members are initialised in the
  // order of declaration.
  OPShowAwardsListData& pool_ = layer().state<OPShowAwardsListData>();
  List<Item> grid_{*this,
                   {.scrollView = "mHandBookSV",
                    .rowLayout = "HandbookContent.ptxi",
                    .shape = ListShape::Grid,
                    .order = ListOrder::FirstToLast,
                    .gridOnFloor = true,
                    .widthFactor = 0.95F,
                    .swallow = true},
                   pool_.items};
};

}  // namespace

void installAwardPoolPopup(FeatureLayer& layer) { layer.definePage<PlanetTreasureGetPopup>(kAwardPoolPopup); }

}  // namespace qel::planets
