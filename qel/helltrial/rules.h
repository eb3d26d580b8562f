// The trial's rules, as functions of plain values.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qel::helltrial {

inline constexpr int kLamps = 4;

/// How the fight screen shows a floor. The floors take its three head places in turn.
struct LadderPlace {
  std::string_view position;  ///< The timelines of standing on the floor and of arriving at it.
  std::string_view climb;
  std::string_view head;
  std::string_view previousHead;  ///< Empty on the first floor.
  std::string_view fireMark;
};

LadderPlace ladderPlaceOf(int floor);

/// Whether the battle scene lets the player skip the fight: more than 20 floors below the best ever reached.
bool maySkipFight(int floor, int bestFloor);

/// What it takes to beat a guardian or a guest.
struct ClearCondition {
  std::string textKey;
  std::optional<std::string> value;  ///< For the text's placeholder.
};

/// Reads "1" or "2_15". Nothing for an unknown type.
std::optional<ClearCondition> readClearCondition(std::string_view condition);

/// "01:02:03". Whole days are dropped.
std::string guestTimeText(std::int64_t seconds);

/// A reward box of the guest handbook.
struct BoxTier {
  int num = 0;  ///< The number of beaten guests that it stands for.
  std::string rewardString;
};

/// The box that the player works towards, or the last one when all are reached. Null without tiers.
const BoxTier* nextTier(std::span<const BoxTier> tiers, int beaten);

}  // namespace qel::helltrial
