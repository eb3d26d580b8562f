// Drawing a card, as the page and its result popup both do.
#pragma once

#include "qel/framework/page/services.h"
#include "qel/protocol/TimeLimitDeityCard_pb.pb.h"

namespace qel::shops {

enum class DrawType { Free = 1, Gold = 2 };

/// Only the draw page hears the reply.
inline void sendDraw(const Services& services, DrawType type) {
  constexpr Request<OPTimeLimitDrawCard> OPCODE_TIMELIMIT_DRAW_C{30405};
  auto request = versioned<OPTimeLimitDrawCard>(1);
  request.set_drawcardtype(static_cast<int>(type));
  services.send(OPCODE_TIMELIMIT_DRAW_C, request);
}

inline bool canPayGoldDraw(const UserBasicInfo& player) {
  constexpr int consumeCoins = 800;
  return player.goldcoins >= consumeCoins;
}

inline void showDisciple(const Host& host, int discipleId) {
  host.popups.showResInfo(static_cast<int>(ResMainType::DISCIPLE_TYPE), discipleId);
}

}  // namespace qel::shops
