/*
 * Fills a ladder from a table, sorts it and finds the row to open at. The three steps build on
 * each other: startRow searches from the back and finds the lowest claimable threshold only after
 * sortLadder has run.
 */
#include "activities/login/ladder.h"

#include <algorithm>
#include <map>

#include "framework/common/config_table.h"

namespace qel::activities {

void readLadderOnce(const Host& host, std::string_view file, Ladder& ladder) {
  if (!ladder.empty()) return;
  std::map<int, LadderStep> steps;
  for (const TableRow& row : readTable(host, file)) {
    const auto id = row.number(0);
    const auto threshold = row.number(1);
    // Of several rows with the same id the first one wins, as try_emplace leaves an existing entry
    // alone.
    if (id && threshold) steps.try_emplace(*id, LadderStep{*id, row.text(0), *threshold, row.text(1), row.text(2)});
  }
  for (auto& [id, step] : steps) ladder.push_back(std::move(step));
}

void sortLadder(Ladder& ladder) { std::ranges::stable_sort(ladder, std::greater{}, &LadderStep::threshold); }

int startRow(const Ladder& ladder) {
  const auto easiest = std::ranges::find(ladder.rbegin(), ladder.rend(), StepStatus::Claimable, &LadderStep::status);
  // The distance to rend() is the position from 1: in a ladder of five, a match at index 3 gives
  // 4. No match gives 5, and an empty ladder 0.
  return static_cast<int>(easiest == ladder.rend() ? std::ssize(ladder) : ladder.rend() - easiest);
}

ListOptions ladderList(std::string scrollView, std::string rowLayout, int shown) {
  return {.scrollView = std::move(scrollView),
          .rowLayout = std::move(rowLayout),
          .shown = shown,
          .order = ListOrder::FirstToLast,
          .index = RowIndex::PositionFromZero,
          .recalculate = true,
          .swallow = true};
}

}  // namespace qel::activities
