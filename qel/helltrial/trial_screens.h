// Weak handles to the trial page and the pages embedded in it.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "qel/framework/page/page.h"
#include "qel/helltrial/rules.h"

namespace qel::helltrial {

/// Each is gone between visits.
struct TrialScreens {
  std::weak_ptr<Page> mainContainer;
  std::weak_ptr<Page> starNode;
  std::weak_ptr<Page> fightNode;
  // Inside the fight screen.
  std::weak_ptr<Page> redNode;
  std::array<std::weak_ptr<Page>, kLamps> soulLight;
  std::weak_ptr<Page> mysteryAnimationNode;

  /// The fight screen's leaving steps: unloads the pages inside `container` and empties it.
  void leaveFightScreen(Node& container);
};

/// Removes whatever is embedded in the holder node.
void emptyHolder(const View& view, std::string_view holder);
/// Unloads an embedded page, if it is still there, and forgets it.
void unload(std::weak_ptr<Page>& embedded);
/// Runs a timeline of an embedded page, if it is still there.
void play(const std::weak_ptr<Page>& embedded, std::string_view timeline);

}  // namespace qel::helltrial
