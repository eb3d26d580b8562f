#include "qel/helltrial/trial_screens.h"

#include <utility>

namespace qel::helltrial {

void TrialScreens::leaveFightScreen(Node& container) {
  unload(redNode);
  for (auto& lamp : soulLight) unload(lamp);
  unload(mysteryAnimationNode);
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
