// What the main page's last draws have won, as module state for the flights and the result popups.
#pragma once

#include <optional>

#include "qel/host/dragon_souls.h"
#include "qel/protocol/UserRewards_pb.pb.h"

namespace qel::dragonsoul {

struct DrawResults {
  std::optional<DragonSoulItem> currentDragSoul;  ///< Of the last single draw.
  OPUserRewardRet tenReward;
};

}  // namespace qel::dragonsoul
