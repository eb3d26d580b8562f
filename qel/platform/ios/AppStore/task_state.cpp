/*
 * Fills the shared `TaskState` and offers lookups in it. `installTaskLogic` reads the two tables,
 * registers the listener for the server's push and hands the layer the appliers that `TaskRewards`
 * uses. Each push then replaces the counters and the three lists as a whole and, if a page has set
 * `onPushed`, calls it to redraw.
 */
#include "qel/platform/ios/AppStore/task_state.h"

#include "qel/framework/common/config_table.h"
#include "qel/framework/common/lookup.h"
#include "qel/framework/rewards/drop_manager.h"
#include "qel/framework/rewards/player_stores.h"
#include "qel/platform/ios/AppStore/opcodes.h"
#include "qel/platform/ios/AppStore/pages.h"

namespace qel::appstore {
namespace {

// Columns are taken by position, and the initializers must keep the order of the fields in `Task`
// to compile. Goal count and activity stay text, as they are only displayed. An unreadable number
// becomes 0, and a jump type is converted without checking that it is a known one.
Task readTask(const TableRow& row) {
  return {.taskGoal = row.text(1),
          .taskTimes = row.text(2),
          .taskRewards = getResTable(row.text(3)),
          .taskDescribe = row.text(4),
          .taskActivityNum = row.text(5),
          .taskQuality = row.number(6).value_or(0),
          .taskJumpPage = row.text(7),
          .taskJumSubTabId = row.number(8).value_or(0),
          .taskJumpType = JumpType{row.number(9).value_or(0)},
          .taskJumpCondition = row.text(10),
          .taskJumpFailedStr = row.text(11),
          .taskGuideFunc = row.text(12)};
}

// Unlike the replies handled by the page, a push with an empty list empties the stored one.
void takePush(TaskState& state, const OPPushTaskInfo& push) {
  state.TaskSystemBaseInfo = {.taskNum = push.tasknum(),
                              .taskMaxNum = push.taskmaxnum(),
                              .activity = push.activity(),
                              .donePrice = push.doneprice(),
                              .lastRefreshNum = push.lastrefreshnum(),
                              .refreshPrice = push.refreshprice(),
                              .lastDoneNum = push.lastdonenum()};
  state.EverydayTaskInfoList.assign(push.everydaytaskinfos().begin(), push.everydaytaskinfos().end());
  state.GrowingTaskInfoList.assign(push.growingtaskinfos().begin(), push.growingtaskinfos().end());
  state.ActivityPackageInfoList.assign(push.activitypackageinfos().begin(), push.activitypackageinfos().end());
  // Last, so that the redraw sees the new data throughout. Assigning the lists has invalidated
  // pointers to their old records. Without an open page the callback is empty.
  if (state.onPushed) state.onPushed();
}

// `bind_front` keeps a copy of `stores` in each applier, so the local may go out of scope. The
// skill applier instead holds a reference to the host's `serverData`, which must outlive it.
DropManager appliers(FeatureLayer& layer) {
  const PlayerStores stores(layer);
  return {.gotTool = std::bind_front(&PlayerStores::gotTool, stores),
          .gotEquipment = std::bind_front(&PlayerStores::gotEquipment, stores),
          .gotSkill =
              [&store = layer.host().serverData](const OPUserSkillInfoRet::SkillInfo& record) {
                UserSkillInfo& skill = store.getAndCreatSkillInfo(record.id());
                skill.itemId = record.itemid();
                skill.level = record.level();
              },
          .gotSoul = std::bind_front(&PlayerStores::gotSoul, stores),
          .gotDisciple = std::bind_front(&PlayerStores::gotDisciple, stores)};
}

}  // namespace

// The first match wins. The pointer leads into the vector and is good only until a push or a reply
// replaces the list.
EverydayTaskInfo* TaskState::EverydayTaskInfoList_getInfobyTaskID(int taskID) {
  return findIf(EverydayTaskInfoList, [taskID](const auto& record) { return record.taskid() == taskID; });
}

ActivityPackageInfo* TaskState::ActivityPackageInfoList_getInfobyTaskID(int taskID) {
  return findIf(ActivityPackageInfoList, [taskID](const auto& record) { return record.taskid() == taskID; });
}

void installTaskLogic(FeatureLayer& layer) {
  auto& state = layer.state<TaskState>();
  readTableOnce(layer.host(), "TaskTable.txt", state.TaskTable, readTask);
  readTableOnce(layer.host(), "TaskHelpTable.txt", state.TaskHelpTable,
                [](const TableRow& row) { return TaskHelp{row.text(1)}; });
  // The listener holds the state by reference; that state belongs to the layer and not to a page,
  // so pushes are stored with the page closed too.
  Services(layer).listen(OPCODE_PUSH_TASKINFO_S, [&state](const OPPushTaskInfo& push) { takePush(state, push); });
  layer.state<DropManager>() = appliers(layer);
}

}  // namespace qel::appstore
