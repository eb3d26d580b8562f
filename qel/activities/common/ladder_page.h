// What the pages of the login, check-in and level-up ladders share.
#pragma once

#include <string_view>

#include "qel/activities/common/ladder.h"
#include "qel/framework/lists/list.h"

namespace qel::activities {

struct LadderLayouts {
  std::string_view page;
  std::string_view scrollView;
  std::string_view row;
  std::string_view claimSelector;
  int shown = 3;  ///< The facade's first number.
};

/// The list that every ladder shows.
ListOptions ladderList(std::string_view scrollView, std::string_view rowLayout, int shown);

/// Has the close button, the log lines, the list and the rows' reward slots.
class LadderPage : public Page {
 protected:
  /// The ladder is module state.
  LadderPage(const PageContext& context, const LadderLayouts& layouts, Ladder& ladder);

  virtual StepStatus statusOf(const LadderStep& step) const = 0;
  /// All of a row but its reward slots.
  virtual void drawStep(const Row& row, const LadderStep& step, StepStatus status) = 0;
  virtual void claim(const LadderStep& step) = 0;

  /// The position, from 1, at which a sorted ladder opens: its easiest claimable step, or else its top row.
  int startRow() const;
  /// Takes the activity off the hub and closes the page.
  void finish(int adventureId);

  Ladder& ladder_;
  List<LadderStep> list_;

 private:
  void drawRow(const Row& row, const LadderStep& step);
  void showReward(const LadderStep& step, int slot);
};

}  // namespace qel::activities
