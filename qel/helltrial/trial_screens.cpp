#include "qel/helltrial/trial_screens.h"

#include <utility>

namespace qel::helltrial {

void TrialScreens::leaveFightScreen(Node& container) {
  // Those of another visit of the page, open over this one in the same scene, stay. Those that the page has already
  // taken out of its own scene, with its fight screen, go too.
  const auto top = [](const Node& node) {
    const Node* last = &node;
    while (const Node* above = last->getParent()) last = above;
    return last;
  };
  const auto unloadWithin = [&](std::weak_ptr<Page>& embedded) {
    const auto page = embedded.lock();
    if (!page) return;
    const Node& node = page->container();
    if (top(node) != top(container)) return unload(embedded);
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
      if (above == &container) return unload(embedded);
    }
  };
  unloadWithin(redNode);
  for (auto& lamp : soulLight) unloadWithin(lamp);
  unloadWithin(mysteryAnimationNode);
  container.removeAllChildren();
}

void emptyHolder(const View& view, std::string_view holder) {
  if (Node* node = view.node(holder)) node->removeAllChildren();
}

void unload(std::weak_ptr<Page>& embedded) {
  if (const auto page = std::exchange(embedded, {}).lock()) page->container().unload();
}

void play(const std::weak_ptr<Page>& embedded, std::string_view timeline) {
  if (const auto page = embedded.lock()) page->view().runAnimation(timeline);
}

}  // namespace qel::helltrial
