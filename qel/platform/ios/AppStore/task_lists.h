// The three lists of the task page, with what their rows show and do.
#pragma once

#include "qel/framework/lists/list.h"
#include "qel/platform/ios/AppStore/task_state.h"

namespace qel::appstore {

/// A member of the page. The growth tasks and the help rows take turns in one scroll view.
class TaskLists : private Services {
 public:
  explicit TaskLists(Page& page);

  void rebuildDaily() { daily_.rebuildAllItem(); }
  /// Sorts first: finished tasks on top, then the newest.
  void rebuildGrowth();
  void rebuildHelp();
  void release();

 private:
  void drawDaily(const Row& row, const EverydayTaskInfo& record);
  void onAceeptBtn(const EverydayTaskInfo& record);
  void drawGrowth(const Row& row, const GrowingTaskInfo& record);
  void onProceedButton(const Row& row, const GrowingTaskInfo& record);
  void showReward(int taskID) const;
  void jump(const Task& task) const;
  void setStatus(const Row& growthRow, GrowthStatus status);
  const Task* findTask(int taskID) const { return valueAt(state_.TaskTable, taskID); }
  std::optional<ResInfo> rewardOf(const Task& task) const;

  TaskState& state_ = layer().state<TaskState>();
  List<EverydayTaskInfo> daily_;
  List<GrowingTaskInfo> growth_;
  List<TaskHelp> help_;
};

}  // namespace qel::appstore
