// The rules of astrology: the targets, the star bar and the reward steps.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "qel/framework/rewards/reward_text.h"
#include "qel/host/host.h"
#include "qel/protocol/UserAstrology_pb.pb.h"

namespace qel::activities {

inline constexpr int kTargetStars = 4;
inline constexpr int kDrawableStars = 5;
inline constexpr int kStarSteps = 10;

/// Whether the record has its four targets and its five drawable stars.
bool isWellFormed(const Astrology& record);

/// Of a target's position, from 1. A list that names all four counts for none: the fourth empties it.
bool isTargetComplete(const Astrology& record, int position);

bool matchesOpenTarget(const Astrology& record, int starId);

/// How full the bar is, from 0 to 1.
float barFraction(int totalStarValue);

struct StarStep {
  std::string starCountText;  ///< As the table writes it.
  std::optional<double> starCount;
  std::optional<RewardRecord> firstReward;
};

/// By step number.
using StarSteps = std::map<int, StarStep>;

/// Fills `steps` from "AstrologyStarReward.txt" while it is empty.
void readStarSteps(const Host& host, StarSteps& steps);

/// The steps before the first one that the total falls short of. A step without a count does not stop it.
int reachedSteps(const StarSteps& steps, int totalStarValue);

}  // namespace qel::activities
