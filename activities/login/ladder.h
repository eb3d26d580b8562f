// A reward ladder: steps from a table, each unlocked by a number (days, a level) and claimed once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/lists/list.h"

namespace qel::activities {

inline constexpr int kLadderSlots = 4;

enum class StepStatus { Locked, Claimable, Claimed };

struct LadderStep {
  int id = 0;
  std::string index;  ///< The id as the table writes it.
  int threshold = 0;
  std::string thresholdText;  ///< As the table writes it.
  std::string rewardContent;
  StepStatus status = StepStatus::Locked;
};

/// Drawn from the bottom up: position 1 is the lowest row.
using Ladder = std::vector<LadderStep>;

/// While the ladder is empty, reads it in the order of its ids. A row whose id or threshold is no number is left out.
void readLadderOnce(const Host& host, std::string_view file, Ladder& ladder);

/// The greatest threshold first, so that the list reads from the top in ascending order.
void sortLadder(Ladder& ladder);

/// The position, from 1, at which a sorted ladder opens: its easiest claimable step, or else its top row.
int startRow(const Ladder& ladder);

/// The list that every ladder shows; the facade's first number is `shown`.
ListOptions ladderList(std::string scrollView, std::string rowLayout, int shown);

}  // namespace qel::activities
