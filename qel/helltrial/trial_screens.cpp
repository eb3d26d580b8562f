#include "qel/helltrial/trial_screens.h"

#include <utility>

namespace qel::helltrial {

void TrialScreens::leaveFightScreen(Node& container) {
  // Those of another visit of the page, open over this one, stay.
  const auto unloadWithin = [&container](std::weak_ptr<Page>& embedded) {
    const auto page = embedded.lock();
    for (const Node* above = page ? page->container().getParent() : nullptr; above; above = above->getParent()) {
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
