// The three lists of the task page, with what their rows show and do.
#pragma once

#include "framework/lists/list.h"
#include "platform/ios/AppStore/task_state.h"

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
  /// A row handler that calls `handler` with the record's task, and does nothing when the table lacks it.
  template <class Record>
  auto withTask(void (TaskLists::*handler)(const Row&, const Record&, const Task&));

  void drawDaily(const Row& row, const EverydayTaskInfo& record, const Task& task);
  void onAceeptBtn(const Row& row, const EverydayTaskInfo& record, const Task& task);
  void drawGrowth(const Row& row, const GrowingTaskInfo& record, const Task& task);
  void onProceedButton(const Row& row, const GrowingTaskInfo& record, const Task& task);
  void showReward(int taskID) const;
  void jump(const Task& task) const;
  void setStatus(const Row& growthRow, GrowthStatus status);
  std::optional<ResInfo> rewardOf(const Task& task) const;

  TaskState& state_ = layer().state<TaskState>();
  List<EverydayTaskInfo> daily_;
  List<GrowingTaskInfo> growth_;
  List<TaskHelp> help_;
};

}  // namespace qel::appstore
