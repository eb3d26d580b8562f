// A reward ladder: steps from a table, each unlocked by a number (days, a level) and claimed once.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <google/protobuf/repeated_field.h>

#include "qel/host/host.h"

namespace qel::activities {

enum class StepStatus { Locked, Claimable, Claimed };

struct LadderStep {
  int id = 0;
  std::string index;  ///< The id as the table writes it.
  double threshold = 0;
  std::string thresholdText;  ///< As the table writes it.
  std::string rewardContent;
  std::string title;  ///< This and the description are only in the growth fund's table.
  std::string rewardMsg;

  /// In its shortest form: "07" and "7.0" read "7".
  std::string thresholdNumber() const { return fmt::format("{}", threshold); }
};

/// Drawn from the bottom up: position 1 is the lowest row.
using Ladder = std::vector<LadderStep>;

/// While the ladder is empty, reads it in the order of its ids. A row whose id or threshold is no number is left out.
void readLadderOnce(const Host& host, std::string_view file, Ladder& ladder);

/// The greatest threshold first, so that the list reads from the top in ascending order.
void sortLadder(Ladder& ladder);

/// A step that is not reached is locked even when it is marked as claimed.
constexpr StepStatus stepStatus(bool reached, bool marked) {
  if (!reached) return StepStatus::Locked;
  return marked ? StepStatus::Claimed : StepStatus::Claimable;
}

/// The text key of a claim button.
constexpr std::string_view claimCaption(StepStatus status) {
  return status == StepStatus::Claimed ? "@AlreadyGetReward" : "@GetReward";
}

/// The steps of a ladder of levels that any reply has listed as claimed. None is ever taken back.
class ClaimedSteps {
 public:
  void mark(const google::protobuf::RepeatedField<int>& ids);
  StepStatus statusAt(int level, const LadderStep& step) const;

 private:
  std::set<std::string, std::less<>> indexes_;
};

}  // namespace qel::activities
