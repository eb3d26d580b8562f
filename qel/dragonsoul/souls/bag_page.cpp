// The soul bag: every soul that the player holds.
#include "qel/dragonsoul/souls/install.h"
#include "qel/dragonsoul/souls/soul_look.h"
#include "qel/dragonsoul/souls/souls.h"
#include "qel/framework/lists/list.h"
#include "qel/framework/player/top_info.h"

namespace qel::dragonsoul {
namespace {

/// From the bottom up.
SortKey bagOrder(const DragonSoulData& soul) {
  // The keys count from left to right, and false sorts before true: souls that nobody wears come
  // first, at the bottom, and worn ones end up on top. Within each group a higher getOrder comes
  // first, and equal ones go by rising level.
  return {soul.getWhetherEquiped(), falling(soul.getOrder()), soul.level()};
}

class DragonSoulContainer final : public Page {
 public:
  explicit DragonSoulContainer(const PageContext& context) : Page(context, "DragonSoulContainerPage.ptxi") {
    log("qelCreat_DragonSoulContainer");
    onButton("onBackBtn", [this] { pages().showPage("DragonSoulPage"); });
    // An upgrade can change a soul's level, which is one of the sort keys, so the ids are read and
    // sorted again rather than the rows merely redrawn.
    onPageClosed("DragonSoulUpgrade", &DragonSoulContainer::refresh);
    list_.onDraw(&DragonSoulContainer::onCreateCell);
    list_.onButton("onUpGrade", [this](int id) { souls_.openUpgrade(id); });
    list_.onButton("onDSoulPic", [this](int id) { souls_.showInfo(id, SoulSource::Player); });
  }

 private:
  void onEnter() override {
    registerMessages();
    fitScrollViewAndBackdrop(list_.options().scrollView);
    refresh();
  }

  void onExit() override { list_.release(); }

  void refresh() {
    setDragonSoulTopInfo(host(), view());
    view().setText("mContainerNum", fmt::format("{}/{}", souls_.store().getDragonSoulCount(), souls_.bagCapacity()));
    // Must come before the rebuild: the list was given this member once, at construction, and
    // draws whatever ids it holds by then.
    allDragonSoulIds_ = souls_.sorted(readIds(souls_.store().getUserDragonSoulIds()), bagOrder);
    list_.rebuildAllItem();
  }

  void onCreateCell(const Row& row, int id) {
    const Soul soul = souls_.owned(id);
    // An id without an owned soul leaves its row as the layout has it.
    if (!soul) return;
    SoulLook(host(), row, *soul).row();
    row.setText("mCarriedBy", soul->getEquipedDiscipleName());
    // Writes one line for each bad attribute, so a soul with two of them logs its item id twice.
    // The row is already filled by then.
    for (int bad = countBadAttributes(soul->getAttribute()); bad > 0; --bad) {
      log("error----------------{}", soul->itemId());
    }
  }

  Souls souls_{layer()};
  SoulIds allDragonSoulIds_;
  List<int> list_{*this, bottomUpList("mDSoulContainerContent", "DragonSoulContainerContent.ptxi", RowIndex::Position),
                  allDragonSoulIds_};
};

}  // namespace

void installBagPage(FeatureLayer& layer) { layer.definePage<DragonSoulContainer>("DragonSoulContainer"); }

}  // namespace qel::dragonsoul
