/*
 * Checks an astrology record and measures a star total against the reward steps. Star positions
 * count from 1, the record's lists from 0. reachedSteps works on the map that readStarSteps fills.
 */
#include "qel/activities/astrology/rules.h"

#include <algorithm>

#include "qel/framework/common/config_table.h"
#include "qel/framework/common/lookup.h"
#include "qel/framework/common/numbers.h"

namespace qel::activities {
namespace {

constexpr int kFullBar = 130;

}  // namespace

bool isWellFormed(const Astrology& record) {
  return record.targetstar_size() == kTargetStars && record.currentstar_size() == kDrawableStars;
}

bool isTargetComplete(const Astrology& record, int position) {
  const auto& complete = record.targetcompletestar();
  // A list with kTargetStars or more entries counts as none complete.
  return complete.size() < kTargetStars && std::ranges::count(complete, position) > 0;
}

bool matchesOpenTarget(const Astrology& record, int starId) {
  if (record.targetstar_size() != kTargetStars) return false;
  for (int position = 1; position <= kTargetStars; ++position) {
    if (record.targetstar(position - 1) == starId && !isTargetComplete(record, position)) return true;
  }
  return false;
}

float barFraction(int totalStarValue) { return fractionOf(totalStarValue, kFullBar); }

void readStarSteps(const Host& host, StarSteps& steps) {
  readTableOnce(host, "AstrologyStarReward.txt", steps, [](const TableRow& row) {
    const auto rewards = getResTable(row.text(2));
    return StarStep{row.text(1), row.real(1), rewards.empty() ? std::nullopt : rewards.front()};
  });
}

// Finds the first step above the total and returns the id before it: with steps at 10, 20 and 30,
// a total of 20 gives 2. An id missing from the map, or a step without a star count, is passed
// over.
int reachedSteps(const StarSteps& steps, int totalStarValue) {
  for (int id = 1; id <= kStarSteps; ++id) {
    if (const StarStep* step = valueAt(steps, id); step && step->starCount > totalStarValue) return id - 1;
  }
  return kStarSteps;
}

}  // namespace qel::activities
