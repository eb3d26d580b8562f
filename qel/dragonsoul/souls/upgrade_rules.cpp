/*
 * Does the exp arithmetic of an upgrade. offeredExp gives what one soul is worth, walkLevels
 * spends gained exp level by level on the target, and expText words the sum. None of them changes
 * a soul.
 */
#include "qel/dragonsoul/souls/upgrade_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace qel::dragonsoul {
namespace {

/// Far above any real offer, and low enough for any number of offers to add up.
constexpr double kLargestOffer = 1e12;

}  // namespace

std::int64_t offeredExp(const DragonSoulData& soul) {
  double offer = soul.exp() + soul.offerExp();
  // A soul at level 3 adds the needs of levels 1 and 2, which it has already paid.
  for (int level = 1; level < soul.level() && level <= soul.maxLevel(); ++level) offer += soul.nextLevelExp(level);
  return std::llround(std::floor(std::clamp(offer, -kLargestOffer, kLargestOffer)));
}

LevelWalk walkLevels(const DragonSoulData& target, std::int64_t gainedExp) {
  std::int64_t exp = target.exp() + gainedExp;
  int need = target.nextLevelExp();
  if (need <= 0) return {};
  if (exp < need) return {.fill = std::max(static_cast<float>(exp) / static_cast<float>(need), 0.F)};
  int levels = 0;
  while (exp >= need) {
    exp -= need;
    // With needs of 100, 150 and then 0 from level 1, 300 exp leaves 200 and then 50, and gives 1
    // level.
    need = target.nextLevelExp(target.level() + levels + 1);
    if (need <= 0) break;
    ++levels;
  }
  return {.levels = levels, .fill = 1};
}

std::string expText(const DragonSoulData& target, std::int64_t gainedExp, bool reachesTop) {
  return fmt::format("{}/{}", target.exp() + gainedExp, reachesTop ? "---" : std::to_string(target.nextLevelExp()));
}

}  // namespace qel::dragonsoul
