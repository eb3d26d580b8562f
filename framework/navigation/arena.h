// The way from a ranking to the arena.
#pragma once

#include "framework/page/services.h"

namespace qel {

/// Below the level of the setting "ArenaPageNeedLevel" the player gets a notice instead.
inline void goToArena(const Services& game) {
  const std::string needLevel = game.setting("ArenaPageNeedLevel");
  if (toReal(needLevel) > game.player().level) return game.noticeText(game.text("@ArenaPageNeedLevel", needLevel));
  game.pages().showPage("ArenaPage");
}

}  // namespace qel
