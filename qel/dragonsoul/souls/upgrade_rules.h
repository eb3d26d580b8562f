// What swallowing souls gives.
#pragma once

#include <cstdint>
#include <string>

#include "qel/host/dragon_souls.h"

namespace qel::dragonsoul {

/// The soul's own worth and all the exp that has gone into it, rounded down.
std::int64_t offeredExp(const DragonSoulData& soul);

struct LevelWalk {
  int levels = 0;  ///< Gained.
  float fill = 0;  ///< Of the exp bar: full once a level is gained.
};

/// Stops one level below the first level that has no need.
LevelWalk walkLevels(const DragonSoulData& target, std::int64_t gainedExp);

/// "160/100" or "160/---". The need is that of the present level, however many are previewed.
std::string expText(const DragonSoulData& target, std::int64_t gainedExp, bool reachesTop);

}  // namespace qel::dragonsoul
