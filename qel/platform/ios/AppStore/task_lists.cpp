/*
 * Draws the rows of the daily, growth and help lists and answers their buttons. A row's record
 * holds only an id, progress and a status; the texts, reward and jump target come from
 * `TaskTable`, and a task missing there gives a blank row without action. Claims and acceptances
 * are only sent from here, and their replies are handled by the page. The growth list also writes
 * to the shared `TaskState`: drawing or following a task raises its status there. Those writes go
 * by row index, so the rows must be rebuilt whenever the list changes.
 */
#include "qel/platform/ios/AppStore/task_lists.h"

#include <algorithm>
#include <tuple>

#include "qel/platform/ios/AppStore/opcodes.h"
#include "qel/platform/ios/AppStore/task_rewards.h"

namespace qel::appstore {
namespace {

constexpr int kDailyTextWidth = 12;
constexpr int kGrowthTextWidth = 13;

ListOptions listIn(std::string scrollView, std::string rowLayout) {
  return {.scrollView = std::move(scrollView), .rowLayout = std::move(rowLayout), .recalculate = Recalculate::After};
}

// Fits any message with a `taskid` field: accepting, both claims and the growth jump use it.
template <class M>
M aboutTask(int taskID) {
  M message;
  message.set_taskid(taskID);
  return message;
}

// Tuples compare from left to right and false sorts before true, so finished tasks lead. The
// creation times are swapped between the sides to put the newer first: of two unfinished tasks
// created at 200 and 100, the one of 200 compares 100 < 200 and wins. The task id settles ties, as
// the sort itself is not stable.
bool comesBefore(const GrowingTaskInfo& a, const GrowingTaskInfo& b) {
  return std::tuple(statusOf(a) != GrowthStatus::Finished, b.taskcreatetime(), a.taskid()) <
         std::tuple(statusOf(b) != GrowthStatus::Finished, a.taskcreatetime(), b.taskid());
}

/// In ten thousands where it has any: "9999", "1W", "1.5W".
std::string shortCount(std::int64_t count) {
  constexpr int kWan = 10000;
  if (count < kWan) return std::to_string(count);
  // Four padded digits keep the zeros after the point: 10500 leaves 500, giving ".0500", then
  // ".05" and "1.05W". For 20000 the loop strips ".0000" down to nothing, point included, and the
  // result is "2W".
  std::string fraction = fmt::format(".{:04}", count % kWan);
  while (fraction.ends_with('0') || fraction.ends_with('.')) fraction.pop_back();
  return fmt::format("{}{}W", count / kWan, fraction);
}

// A recycled view must not go on showing its last task for one that the table lacks.
void blankDaily(const Row& row) {
  row.resetToLayout({"mESACName", "mIntroLabel", "mESACNum", "mIcoPic", "mESACActive", "mESACFace", "mESACAceept"});
  row.setVisible({"mAceeptBtn", "mESACAceept"}, false);
}

// The growth row's counterpart, which also hides the effect and the finished mark.
void blankGrowth(const Row& row) {
  row.resetToLayout({"mObjLabel", "mESRCTem", "mIntroLabel", "mEncItemPic", "mESRCnum1", "mProLabel"});
  row.setVisible({"mProceedButton", "mProLabel", "mBlingBlingEffect", "mEncFinish"}, false);
}

}  // namespace

// `state_` is declared before the lists, so it is bound by the time their initializers use it.
// `growth_` and `help_` name the same scroll view, which is why each rebuild releases the other
// first.
TaskLists::TaskLists(Page& page)
    : Services(page.layer()),
      daily_(page, listIn("mESACSv", "EncSystemActivityContent1.ptxi"), state_.EverydayTaskInfoList),
      growth_(page, listIn("mESRCSv", "EncSystemRewardsContent.ptxi"), state_.GrowingTaskInfoList),
      help_(page, listIn("mESRCSv", "EncSystemHelpContent.ptxi"), state_.TaskHelpTable) {
  daily_.onDraw([this](const Row& row, const EverydayTaskInfo& record) { drawDaily(row, record); });
  daily_.onButton("onAceeptBtn", [this](const EverydayTaskInfo& record) { onAceeptBtn(record); });
  daily_.onButton("onESACFace", [this](const EverydayTaskInfo& record) { showReward(record.taskid()); });

  growth_.onDraw([this](const Row& row, const GrowingTaskInfo& record) { drawGrowth(row, record); });
  growth_.onButton("onProceedButton",
                   [this](const Row& row, const GrowingTaskInfo& record) { onProceedButton(row, record); });
  growth_.onButton("onESRCFace", [this](const GrowingTaskInfo& record) { showReward(record.taskid()); });

  help_.onDraw([](const Row& row, const TaskHelp& help) {
    row.setText("mESHCIndex", help.name);
    row.setVisible("mESHCIcoPic", false);
  });
  help_.onButton("onESHCMenuItem", [this](const Row& row, const TaskHelp&) {
    pages().pushPage("TaskSystemHelpPopPage");
    blackBoard().SellectHelpID = row.record().mID;
  });
}

// Sorts the shared list itself and not a copy, so that a row's index is also its record's index;
// `setStatus` depends on this.
void TaskLists::rebuildGrowth() {
  help_.release();
  std::ranges::sort(state_.GrowingTaskInfoList, comesBefore);
  growth_.rebuildAllItem();
}

void TaskLists::rebuildHelp() {
  growth_.release();
  help_.rebuildAllItem();
}

void TaskLists::release() {
  daily_.release();
  growth_.release();
  help_.release();
}

// The caption joins goal and progress, as in "goal (2/5)". Views are reused, so a part without a
// value for this task must be reset rather than skipped.
void TaskLists::drawDaily(const Row& row, const EverydayTaskInfo& record) {
  const Task* task = findTask(record.taskid());
  if (!task) return blankDaily(row);
  const auto reward = rewardOf(*task);
  row.setText("mESACName", fmt::format("{} ({}/{})", task->taskGoal, record.taskprogress(), task->taskTimes));
  row.setText("mIntroLabel", host().maths.stringAutoReturnForQel(task->taskDescribe, kDailyTextWidth));
  if (reward) {
    row.setText("mESACNum", reward->count);
    row.setImage("mIcoPic", reward->icon);
  } else {
    row.resetToLayout({"mESACNum", "mIcoPic"});
  }
  row.setText("mESACActive", task->taskActivityNum);
  row.setColor("mESACFace", common().getQualityColor(task->taskQuality));

  const DailyStatus status = statusOf(record);
  // A status without a caption shows the one laid out, whatever the view showed before.
  row.resetToLayout({"mESACAceept"});
  // The button is hidden in one case: an accepted task without a page to jump to, where a tap
  // would do nothing.
  row.setVisible({"mAceeptBtn", "mESACAceept"}, status != DailyStatus::Accepted || task->hasJumpPage());
  if (status == DailyStatus::NotAccepted) row.setText("mESACAceept", text("@Task_Accept"));
  if (status == DailyStatus::Accepted && task->hasJumpPage()) row.setText("mESACAceept", text("@Task_JumpPage"));
  if (status == DailyStatus::Finished) row.setText("mESACAceept", text("@Task_Finish"));
}

// The record is not changed here; its status moves on when the server's reply or a push is stored.
// A status outside the three does nothing.
void TaskLists::onAceeptBtn(const EverydayTaskInfo& record) {
  const Task* task = findTask(record.taskid());
  if (!task) return;
  switch (statusOf(record)) {
    case DailyStatus::NotAccepted:
      return send(OPCODE_ACCEPTTASK_C, aboutTask<OPAcceptTask>(record.taskid()));
    case DailyStatus::Accepted:
      if (task->hasJumpPage()) jump(*task);
      return;
    case DailyStatus::Finished:
      return send(OPCODE_GETEVERYDAYTASKREWARD_C, aboutTask<OPGetEverydayTaskReward>(record.taskid()));
  }
}

// Drawing has a side effect: the first draw of a new task marks it as shown and tells the server.
void TaskLists::drawGrowth(const Row& row, const GrowingTaskInfo& record) {
  const Task* task = findTask(record.taskid());
  if (!task) return blankGrowth(row);
  const auto reward = rewardOf(*task);
  row.setText("mObjLabel", task->taskGoal);
  row.setText("mESRCTem", fmt::format("{}/{}", record.taskprogress(), task->taskTimes));
  row.setText("mIntroLabel", host().maths.stringAutoReturnForQel(task->taskDescribe, kGrowthTextWidth));
  if (reward) {
    row.setImage("mEncItemPic", reward->icon);
    row.setText("mESRCnum1", shortCount(reward->count));
  } else {
    row.resetToLayout({"mEncItemPic", "mESRCnum1"});
  }

  const GrowthStatus status = statusOf(record);
  // These comparisons rely on the order of the enum's values. A new task of status 1 with a jump
  // page is under way and beckons, so it gets the button, the jump caption and the animation; at
  // status 3 the button stays and the effect goes.
  const bool underWay = status < GrowthStatus::Finished;
  const bool beckons = status < GrowthStatus::Visited && task->hasJumpPage();
  // A status beyond the known ones shows the mark and the caption as laid out, whatever the view showed before.
  row.resetToLayout({"mEncFinish", "mProLabel"});
  row.setVisible({"mProceedButton", "mProLabel"}, !underWay || task->hasJumpPage());
  row.setVisible("mBlingBlingEffect", beckons);
  if (status <= GrowthStatus::Finished) row.setVisible("mEncFinish", status == GrowthStatus::Finished);
  if (underWay && task->hasJumpPage()) row.setText("mProLabel", text("@Task_JumpPage"));
  if (status == GrowthStatus::Finished) row.setText("mProLabel", text("@Task_Finish"));
  if (beckons) row.runAnimation("Default Timeline");

  // The status is raised before sending, so a later redraw does not send again. The message is
  // built without a task id, and each new row sends its own. A shown task still beckons until it
  // is visited.
  if (status < GrowthStatus::Shown) {
    setStatus(row, GrowthStatus::Shown);
    send(OPCODE_GROWINGTASKVIEW_C, versioned<OPGrowingTaskView>(1), false);
  }
}

// A finished task is claimed; one beyond that, or without a page, ignores the tap. The first jump
// marks the task as visited and reports it, whether or not the jump then succeeds; later ones go
// straight to `jump`.
void TaskLists::onProceedButton(const Row& row, const GrowingTaskInfo& record) {
  const Task* task = findTask(record.taskid());
  if (!task) return;
  const GrowthStatus status = statusOf(record);
  if (status == GrowthStatus::Finished) {
    return send(OPCODE_GETGROWINGTASKREWARD_C, aboutTask<OPGetGrowingTaskReward>(record.taskid()));
  }
  if (status > GrowthStatus::Finished || !task->hasJumpPage()) return;
  if (status < GrowthStatus::Visited) {
    setStatus(row, GrowthStatus::Visited);
    send(OPCODE_GROWINGTASKJUMP_C, aboutTask<OPGrowingTaskJump>(record.taskid()), false);
  }
  jump(*task);
}

// Does nothing for an unknown task or one without rewards.
void TaskLists::showReward(int taskID) const {
  const Task* task = findTask(taskID);
  if (const auto reward = task ? task->firstReward() : std::nullopt) TaskRewards(layer()).showDetail(*reward);
}

// The guide runs only if the jump went through and `taskGuideFunc` names an entry in `GuideFuncs`.
void TaskLists::jump(const Task& task) const {
  const bool went = jumpPage(layer(), task.taskJumpPage, task.taskJumSubTabId, task.taskJumpType,
                             task.taskJumpCondition, task.taskJumpFailedStr);
  const auto* guide = valueAt(layer().state<GuideLogic>().GuideFuncs, task.taskGuideFunc);
  if (went && guide) (*guide)();
}

// For rows of `growth_` only. The index is not checked, so the list must still be the one the rows
// were built from. Only the local record changes; telling the server is the caller's part.
void TaskLists::setStatus(const Row& growthRow, GrowthStatus status) {
  state_.GrowingTaskInfoList[growthRow.index()].set_taskstatus(static_cast<int>(status));
}

// Empty when the task has no reward as well as when the lookup finds no item; both draw methods
// then reset icon and count.
std::optional<ResInfo> TaskLists::rewardOf(const Task& task) const {
  const auto reward = task.firstReward();
  return reward ? rewards().findItem(*reward) : std::nullopt;
}

}  // namespace qel::appstore
