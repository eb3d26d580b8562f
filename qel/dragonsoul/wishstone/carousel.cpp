/*
 * Keeps one layout item in the page's scroll view and draws orbs into its slots. The item is found
 * by its tag on each use and no pointer to it is kept. Before make() and after remove(), showOrb
 * and slide therefore do nothing.
 */
#include "qel/dragonsoul/wishstone/carousel.h"

#include <fmt/core.h>

#include "qel/framework/page/view.h"

namespace qel::dragonsoul {
namespace {

constexpr int kItemTag = 1000;

}  // namespace

void Carousel::make() const {
  ScrollView* view = holder();
  if (!view || item()) return;
  view->setTouchEnabled(false);  // Only the arrows turn it.
  const auto made = host_.engine.createRow("WorldCollectContent.ptxi");
  made->setTag(kItemTag);
  view->getContainer().addChild(made);
}

void Carousel::remove() const {
  if (ScrollView* view = holder()) view->getContainer().removeAllChildren();
}

void Carousel::showOrb(char slot, int number, bool collected) const {
  PtxContainer* slots = item();
  if (!slots) return;
  const View view(host_, *slots);
  // For slot 'B' and number 3, this picks the third of the seven "mStarB" nodes.
  view.showOneOf(fmt::format("mStar{}", slot), kOrbs, number);
  view.setVisible(fmt::format("mUnfinished{}", slot), !collected);
}

void Carousel::slide(std::string_view timeline) const {
  if (PtxContainer* slots = item()) slots->runAnimation(timeline);
}

PtxContainer* Carousel::item() const {
  ScrollView* view = holder();
  return view ? dynamic_cast<PtxContainer*>(view->getContainer().getChildByTag(kItemTag)) : nullptr;
}

}  // namespace qel::dragonsoul
