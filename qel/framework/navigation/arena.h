// The way from a ranking to the arena.
#pragma once

#include "qel/framework/page/services.h"

namespace qel {

/// Below the level of the setting "ArenaPageNeedLevel" the player gets a notice instead.
inline void goToArena(const Services& services) {
  const std::string needLevel = services.setting("ArenaPageNeedLevel");
  if (toReal(needLevel) > services.player().level)
    return services.noticeText(services.text("@ArenaPageNeedLevel", needLevel));
  services.pages().showPage("ArenaPage");
}

}  // namespace qel
