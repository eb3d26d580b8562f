/*
 * Works out the trial's rules from its arguments alone, without touching shared state, so the
 * screens can ask in any order.
 */
#include "qel/helltrial/rules.h"

#include <algorithm>

#include <fmt/core.h>

#include "qel/framework/common/text.h"

namespace qel::helltrial {

LadderPlace ladderPlaceOf(int floor) {
  if (floor == 1) return {"Stop0", "NextLevel2", "mHead1", "", "mBossFire3"};
  if (floor == 2) return {"Stop1", "NextLevel1", "mHead2", "mHead1", "mBossFire2"};
  // From floor 3 on, parity decides: 3, 5 and 7 share one place, 4, 6 and 8 the other.
  if (floor % 2 != 0) return {"Stop2", "NextLevel2", "mHead3", "mHead2", "mBossFire3"};
  return {"Stop3", "NextLevel3", "mHead1", "mHead3", "mBossFire1"};
}

bool maySkipFight(int floor, int bestFloor) {
  constexpr std::int64_t kSkipDistance = 20;
  // With a best of 50, floor 29 may be skipped but floor 30 may not. The 64-bit constant keeps the
  // subtraction from overflowing.
  return floor < bestFloor - kSkipDistance;
}

std::optional<ClearCondition> readClearCondition(std::string_view condition) {
  const int type = toInt(condition.substr(0, 1)).value_or(0);
  if (type < 1 || type > 4) return std::nullopt;
  ClearCondition read{numbered("@HellTrialConditionType", type), std::nullopt};
  // "2_15" gives the value "15". The min keeps substr from throwing on a lone "2", which gives an
  // empty value.
  if (type != 1) read.value = condition.substr(std::min<std::size_t>(2, condition.size()));
  return read;
}

std::string guestTimeText(std::int64_t seconds) {
  constexpr int kDay = 24 * 3600;
  // 90000 seconds leave 3600, shown as "01:00:00".
  return clockText(seconds % kDay);
}

const BoxTier* nextTier(std::span<const BoxTier> tiers, int beaten) {
  // From the end: in a table that is out of order, the last step that crosses the count wins.
  for (std::size_t i = tiers.size(); i-- > 0;) {
    // With steps 5, 10 and 20, 7 beaten gives 10, and exactly 10 beaten already gives 20.
    if (tiers[i].num > beaten && (i == 0 || tiers[i - 1].num <= beaten)) return &tiers[i];
  }
  return tiers.empty() ? nullptr : &tiers.back();
}

}  // namespace qel::helltrial
