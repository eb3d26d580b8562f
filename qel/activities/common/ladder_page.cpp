/*
 * Wires the shared parts of a ladder page: rows are drawn and claimed through the list, while the
 * derived page supplies a step's status, the rest of its row and the claim itself. The status is
 * asked for at each draw, so a redrawn row follows the derived page's current data.
 */
#include "qel/activities/common/ladder_page.h"

#include <algorithm>

namespace qel::activities {
namespace {

constexpr int kSlots = 4;

}  // namespace

ListOptions ladderList(std::string_view scrollView, std::string_view rowLayout, int shown) {
  return bottomUpList(scrollView, rowLayout, RowIndex::PositionFromZero, shown);
}

LadderPage::LadderPage(const PageContext& context, const LadderLayouts& layouts, Ladder& ladder)
    : Page(context, layouts.page),
      ladder_(ladder),
      list_(*this, ladderList(layouts.scrollView, layouts.row, layouts.shown), ladder) {
  logCreation();
  logSteps({Step::onGameMessage, Step::onExit, Step::onUnLoad});
  onButton("onClose", &LadderPage::close);
  list_.onDraw(&LadderPage::drawRow);
  list_.onButton(layouts.claimSelector, &LadderPage::claim);
  list_.onButtons("onRewardQuality", &LadderPage::showReward);
}

int LadderPage::startRow() const {
  // Searches from the back, where a sorted ladder has its lowest threshold. With thresholds 30,
  // 20, 10 and only 20 claimable, the distance to `rend()` is 2, its position from 1. With none
  // claimable the result is the size, 3.
  const auto easiest = std::find_if(ladder_.rbegin(), ladder_.rend(),
                                    [this](const LadderStep& step) { return statusOf(step) == StepStatus::Claimable; });
  return static_cast<int>(easiest == ladder_.rend() ? std::ssize(ladder_) : ladder_.rend() - easiest);
}

void LadderPage::finish(int adventureId) {
  serverData().removeAdventureItemInfoByAdventureId(adventureId);
  close();
}

void LadderPage::drawRow(const Row& row, const LadderStep& step) {
  rewards().setRewardContainerRender(getResTable(step.rewardContent), row, kSlots);
  drawStep(row, step, statusOf(step));
}

void LadderPage::showReward(const LadderStep& step, int slot) {
  rewards().showResInfoByRewardContent(step.rewardContent, slot);
}

}  // namespace qel::activities
