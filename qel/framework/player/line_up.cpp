/*
 * Builds one request naming a player and a relation and sends it through the caller's services,
 * without waiting for the line-up to arrive.
 */
#include "qel/framework/player/line_up.h"

#include "qel/protocol/ShowUserBattle_pb.pb.h"

namespace qel {
namespace {

constexpr Request<OPShowUserBattleArray> OPCODE_SHOW_USER_BATTLE_C{217};

}  // namespace

void requestLineUp(const Services& services, int playerId, RelationType relation) {
  auto request = versioned<OPShowUserBattleArray>(1);
  request.set_isnpc(0);
  request.set_relationtype(static_cast<int>(relation));
  request.set_relationid(playerId);
  services.send(OPCODE_SHOW_USER_BATTLE_C, request);
}

}  // namespace qel
