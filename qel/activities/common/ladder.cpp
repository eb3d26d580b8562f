/*
 * Builds a ladder from a table's rows and judges its steps against a level and the ids marked as
 * claimed.
 */
#include "qel/activities/common/ladder.h"

#include <algorithm>
#include <map>

#include "qel/framework/common/config_table.h"

namespace qel::activities {

void readLadderOnce(const Host& host, std::string_view file, Ladder& ladder) {
  if (!ladder.empty()) return;
  std::map<int, LadderStep> steps;
  for (const TableRow& row : readTable(host, file)) {
    const auto id = row.number(0);
    const auto threshold = row.real(1);
    if (!id || !threshold) continue;
    // The map orders the steps by id, and the first row of a repeated id wins.
    steps.try_emplace(*id,
                      LadderStep{*id, row.text(0), *threshold, row.text(1), row.text(2), row.text(3), row.text(4)});
  }
  for (auto& [id, step] : steps) ladder.push_back(std::move(step));
}

// Stable, so steps with equal thresholds keep their order.
void sortLadder(Ladder& ladder) { std::ranges::stable_sort(ladder, std::greater{}, &LadderStep::threshold); }

void ClaimedSteps::mark(const google::protobuf::RepeatedField<int>& ids) {
  // As text, because `statusAt` looks them up by the step's `index`, which is text.
  for (const int id : ids) indexes_.insert(std::to_string(id));
}

StepStatus ClaimedSteps::statusAt(int level, const LadderStep& step) const {
  return stepStatus(level >= step.threshold, indexes_.contains(step.index));
}

}  // namespace qel::activities
