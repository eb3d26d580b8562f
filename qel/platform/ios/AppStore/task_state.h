// The task logic: the tasks as configured, and the player's progress in them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qel/framework/navigation/jump_page.h"
#include "qel/framework/rewards/reward_text.h"
#include "qel/protocol/TaskSystem_pb.pb.h"

namespace qel::appstore {

enum class DailyStatus { NotAccepted = 1, Accepted = 2, Finished = 3 };
/// Anything below `Shown` is new to the player.
enum class GrowthStatus { Shown = 2, Visited = 3, Finished = 4 };
enum class PackageStatus { Locked = 1, Claimable = 2, Claimed = 3 };

inline DailyStatus statusOf(const EverydayTaskInfo& record) { return DailyStatus{record.taskstatus()}; }
inline GrowthStatus statusOf(const GrowingTaskInfo& record) { return GrowthStatus{record.taskstatus()}; }
inline PackageStatus statusOf(const ActivityPackageInfo& record) { return PackageStatus{record.taskstatus()}; }

/// A daily or a growth task.
struct Task {
  std::string taskGoal;
  std::string taskTimes;
  RewardRecords taskRewards;
  std::string taskDescribe;
  std::string taskActivityNum;
  int taskQuality = 0;
  std::string taskJumpPage;
  int taskJumSubTabId = 0;
  JumpType taskJumpType = JumpType::ChangePage;
  std::string taskJumpCondition;
  std::string taskJumpFailedStr;
  std::string taskGuideFunc;

  bool hasJumpPage() const { return !taskJumpPage.empty() && taskJumpPage != "none"; }
  /// The only one that the page shows.
  std::optional<RewardRecord> firstReward() const { return taskRewards.empty() ? std::nullopt : taskRewards.front(); }
};

struct TaskHelp {
  std::string name;
};

struct TaskCounters {
  std::int64_t taskNum = 0;  ///< Wide, as the page counts on from the server's number.
  int taskMaxNum = 0;
  int activity = 0;
  int donePrice = 0;
  int lastRefreshNum = 0;  ///< Free refreshes left.
  int refreshPrice = 0;
  int lastDoneNum = 0;
};

/// Module state. The server's push fills the counters and the lists, so the page asks for nothing.
struct TaskState {
  std::map<int, Task> TaskTable;
  std::vector<TaskHelp> TaskHelpTable;

  TaskCounters TaskSystemBaseInfo;
  std::vector<EverydayTaskInfo> EverydayTaskInfoList;
  std::vector<GrowingTaskInfo> GrowingTaskInfoList;
  std::vector<ActivityPackageInfo> ActivityPackageInfoList;  ///< In the order of their buttons.

  /// Set by the open page: a row acts on the record at its place, so rows must not outlast a push.
  std::function<void()> onPushed;
  /// For a host that limits refreshes by itself: at 0 the page asks for none.
  std::optional<int> lastRefreshNum;
  /// For a host that marks new tasks: called when a claim's reply has stored its tasks.
  std::function<void()> setNewTask = [] {};

  /// The list's own record, or null.
  EverydayTaskInfo* EverydayTaskInfoList_getInfobyTaskID(int taskID);
  ActivityPackageInfo* ActivityPackageInfoList_getInfobyTaskID(int taskID);
};

/// Module state: the host's guides, by the name in `taskGuideFunc`. One runs after its task's jump.
struct GuideLogic {
  std::map<std::string, std::function<void()>> GuideFuncs;
};

}  // namespace qel::appstore
