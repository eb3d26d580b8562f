// Looking at another player's line-up.
#pragma once

#include "qel/framework/export.h"
#include "qel/framework/page/services.h"

namespace qel {

/// The kinds that the host's line-up view takes. The battle messages have a `::BattleType` of their own.
enum class BattleType {
  BATTLE_PVE_JIYING = 1,      ///< Elite dungeon.
  BATTLE_PVE_PUTONG = 2,      ///< Normal dungeon.
  BATTLE_PVE_HUODONG = 3,     ///< Event dungeon.
  BATTLE_PVP_DUOBAO = 4,      ///< Fight for treasure.
  BATTLE_PVP_BIWU = 5,        ///< Contest.
  BATTLE_PVP_YONGCHUANG = 6,  ///< Challenge run.
  BATTLE_PVP_JINJICHANG = 7,  ///< Arena.
  BATTLE_PVP_WORLDBOSS = 8,
  BATTLE_PVP = 9999,  ///< No fight: only a look.
};

/// Has the host open its line-up view.
inline void showTeamBattleView(const Host& host, int playerId, BattleType kind) {
  host.scriptMath.showTeamBattleView(playerId, static_cast<int>(kind), false);
}

enum class RelationType { LeagueDungeon = 13, AnyPlayer = 9999 };

/// Asks the server for the line-up, which the host shows when it arrives. From a page: `requestLineUp(*this, id)`.
QEL_FRAMEWORK_EXPORT void requestLineUp(const Services& services, int playerId,
                                        RelationType relation = RelationType::AnyPlayer);

}  // namespace qel
