// The task page: the daily tasks with their activity packages, the growth tasks, and the help.
#include <algorithm>
#include <array>

#include "qel/framework/common/numbers.h"
#include "qel/framework/common/request_on_its_way.h"
#include "qel/platform/ios/AppStore/opcodes.h"
#include "qel/platform/ios/AppStore/pages.h"
#include "qel/platform/ios/AppStore/task_lists.h"
#include "qel/platform/ios/AppStore/task_rewards.h"

namespace qel::appstore {
namespace {

/// Any other number shows the help too.
enum class Tab { None = 0, Daily = 1, Growth = 2, Help = 3 };

constexpr int kFullActivity = 100;
constexpr Color3B kLockedTint{128, 128, 128};
// Also the index of the success text in every table below. `conclude` redraws on this status
// alone.
constexpr int kSuccess = 1;

/// A reply's notice by its status, from 0. An empty one is not shown.
using Notices = std::array<std::string_view, 5>;
// The position is the status: 3 gives the text for the upper limit. The fifth place is not filled
// and so is an empty view, which makes status 4 silent.
constexpr Notices kAcceptNotices{"@EverydayTask_Faild", "@EverydayTask_Success", "@EverydayTask_AlreadyHas",
                                 "@EverydayTask_Accept_UpMaxNum"};
constexpr Notices kRefreshNotices{"@EverydayTask_Refresh_Faild", "@EverydayTask_Refresh_Success",
                                  "@EverydayTask_goldless", "@EverydayTask_Refresh_UpMaxNum"};
constexpr Notices kDoneNotices{"@EverydayTask_NoAcceptTask", "@EverydayTask_Done_Success", "@EverydayTask_goldless",
                               "@EverydayTask_Done_UpMaxNum"};
constexpr Notices kDailyRewardNotices{"@EverydayTask_GetReward_Faild", "@EverydayTask_GetReward_Success",
                                      "@EverydayTask_GetReward_AlreadyFinish", "@EverydayTask_GetReward_UpMaxNum"};
// Status 3 is left blank so that the text for 4 keeps its place.
constexpr Notices kPackageNotices{"@Task_GetActivityPackage_AlreadyFinish", "@Task_GetActivityPackage_Success",
                                  "@Task_GetActivityPackage_LowActivity", "", "@Task_GetActivityPackage_NoItem"};
constexpr Notices kGrowthRewardNotices{"@GrowingTask_GetReward_NoTask", "@GrowingTask_GetReward_Success",
                                       "@GrowingTask_GetReward_NoFinish"};

/// Kept between openings.
struct TaskPageState {
  Tab sellectTab = Tab::None;        ///< None only between entering and choosing the first tab.
  // Stays at 1 if the layout has no such bar.
  float mExpbarInitScale = 1;        ///< The activity bar's width in the layout, for a full bar.
  // Set by `claim` and emptied once the preview is shown, or once the reward has been applied
  // without the page.
  std::optional<int> packageItemID;  ///< The tool id of the package being claimed.
  /// A refresh, a completion and the claims answered while no visit of the page was there to hear them.
  UnheardAnswer<OPRefreshEverydayTaskRet> unheardRefresh;
  UnheardAnswer<OPDoneEverydayTaskRet> unheardDone;
  UnheardAnswer<OPGetEverydayTaskRewardRet> unheardDailyReward;
  UnheardAnswer<OPGetTaskRewardPackageRet> unheardPackageReward;
  UnheardAnswer<OPGetGrowingTaskRewardRet> unheardGrowthReward;

  // Called on entering, before the first draw, so that the draw already includes these answers.
  void applyUnheard() {
    unheardRefresh.applyUnheard();
    unheardDone.applyUnheard();
    unheardDailyReward.applyUnheard();
    unheardPackageReward.applyUnheard();
    unheardGrowthReward.applyUnheard();
  }
};

/// An empty list in a reply means "unchanged".
template <class Record>
void replaceList(std::vector<Record>& list, const google::protobuf::RepeatedPtrField<Record>& records) {
  // A reply can therefore never empty a list; only a push does that.
  if (!records.empty()) list.assign(records.begin(), records.end());
}

// The record type picks the `statusOf` overload, so `status` must be of the enum that belongs to
// it.
template <class Record, class Status>
auto countWith(const std::vector<Record>& list, Status status) {
  return std::ranges::count(list, status, [](const Record& record) { return statusOf(record); });
}

// Takes the new total, not a difference. The message goes out after the total is stored, so a
// title bar that reads it finds the new value.
void setGold(const Services& services, int total) {
  services.player().goldcoins = total;
  services.post(MsgTitleStatusChange{});
}

/// What a refresh's answer changes, heard by the page or not.
void takeRefresh(FeatureLayer& layer, const OPRefreshEverydayTaskRet& reply) {
  TaskState& tasks = layer.state<TaskState>();
  TaskCounters& counters = tasks.TaskSystemBaseInfo;
  // Here and in the functions below, a field that the reply leaves out keeps its stored value
  // instead of falling to 0.
  if (reply.has_lastrefreshnum()) counters.lastRefreshNum = reply.lastrefreshnum();
  if (reply.has_refreshprice()) counters.refreshPrice = reply.refreshprice();
  if (reply.has_gold()) setGold(Services(layer), reply.gold());
  replaceList(tasks.EverydayTaskInfoList, reply.everydaytaskinfos());
}

/// What a completion's answer changes, heard by the page or not.
void takeDone(FeatureLayer& layer, const OPDoneEverydayTaskRet& reply) {
  TaskState& tasks = layer.state<TaskState>();
  TaskCounters& counters = tasks.TaskSystemBaseInfo;
  if (reply.has_lastdonenum()) counters.lastDoneNum = reply.lastdonenum();
  if (reply.has_activity()) counters.activity = reply.activity();
  if (reply.has_tasknum()) counters.taskNum = reply.tasknum();
  if (reply.has_gold()) setGold(Services(layer), reply.gold());
  replaceList(tasks.EverydayTaskInfoList, reply.everydaytaskinfos());
  replaceList(tasks.ActivityPackageInfoList, reply.activitypackageinfos());
  // Comes after `setGold`, so a gold total inside the reward has the last word. If the reply has
  // no reward, protobuf gives an empty message and nothing is granted.
  TaskRewards(layer).TaskReward(reply.taskreward());
}

/// What a daily task's reward changes, heard by the page or not.
void takeDailyReward(FeatureLayer& layer, const OPGetEverydayTaskRewardRet& reply) {
  TaskState& tasks = layer.state<TaskState>();
  TaskCounters& counters = tasks.TaskSystemBaseInfo;
  if (reply.has_activity()) counters.activity = reply.activity();
  replaceList(tasks.EverydayTaskInfoList, reply.everydaytaskinfos());
  // Runs once the new daily tasks are stored, so the host's hook sees them. Its default does
  // nothing, so it can be called unchecked.
  tasks.setNewTask();
  replaceList(tasks.ActivityPackageInfoList, reply.activitypackageinfos());
  TaskRewards(layer).TaskReward(reply.taskreward());
  // No task number is read from this reply, so a successful claim is counted on locally.
  if (reply.status() == kSuccess) ++counters.taskNum;
}

/// What a package's claim changes, heard by the page or not; whether it grants anything, for the preview.
bool takePackageReward(FeatureLayer& layer, const OPGetTaskRewardPackageRet& reply) {
  TaskState& tasks = layer.state<TaskState>();
  // The record with the same task id is overwritten as a whole; one that the list lacks is
  // ignored.
  if (reply.has_activitypackageinfo()) {
    const ActivityPackageInfo& package = reply.activitypackageinfo();
    if (auto* record = tasks.ActivityPackageInfoList_getInfobyTaskID(package.taskid())) *record = package;
  }
  // The presence check also decides the result: without a reward, `onPackageReward` shows no
  // preview and keeps the pending id.
  if (reply.has_taskreward()) TaskRewards(layer).TaskReward(reply.taskreward());
  return reply.has_taskreward();
}

/// What a growth task's reward changes, heard by the page or not.
void takeGrowthReward(FeatureLayer& layer, const OPGetGrowingTaskRewardRet& reply) {
  TaskState& tasks = layer.state<TaskState>();
  replaceList(tasks.GrowingTaskInfoList, reply.growingtaskinfos());
  tasks.setNewTask();
  TaskRewards(layer).TaskReward(reply.taskreward());
}

// One visit of the task page. Data that must survive the visit lives in the layer's `TaskState`
// and `TaskPageState`, which the page only refers to. A button sends a request and leaves the
// shown data alone; the reply handler stores what came through a `take...` function, and then
// shows a notice and redraws on success.
class TaskSystemPage final : public Page {
 public:
  // The handlers are only named here. The page subscribes to a reply by `registerPacket`, either
  // on entering or just before the button's request goes out.
  explicit TaskSystemPage(const PageContext& context) : Page(context, "EncSystemPage.ptxi") {
    onButton("onActivityButton", [this] { ChangeTab(Tab::Daily); });
    onButton("onRewardsButton", [this] { ChangeTab(Tab::Growth); });
    onButton("onHelpButton", [this] { ChangeTab(Tab::Help); });
    onButton("onEncQuit", &TaskSystemPage::close);
    onButton("onDirectBtn", &TaskSystemPage::onDirectBtn);
    onButton("onFreeBtn", &TaskSystemPage::onFreeBtn);
    onButtons("onESACIcoPic", &TaskSystemPage::onPackage, Numbering::WholeNumber);
    onReply(OPCODE_ACCEPTTASKRET_S, &TaskSystemPage::onAccepted);
    onReply(OPCODE_REFRESHEVERYDAYTASKRET_S, &TaskSystemPage::onRefreshed);
    onReply(OPCODE_DONEEVERYDAYTASKRET_S, &TaskSystemPage::onDone);
    onReply(OPCODE_GETEVERYDAYTASKREWARDRET_S, &TaskSystemPage::onDailyReward);
    onReply(OPCODE_GETTASKREWARDPACKAGERET_S, &TaskSystemPage::onPackageReward);
    onReply(OPCODE_GETGROWINGTASKREWARDRET_S, &TaskSystemPage::onGrowthReward);
  }

 private:
  void onLoad() override {
    Page::onLoad();
    // Read before any draw, since `drawDailyArea` overwrites the scale with the current one.
    if (const Node* bar = view().node("mESACExp")) state_.mExpbarInitScale = bar->getScaleX();
  }

  // The order matters. Unheard answers are applied first, so that the first draw includes them.
  // Resetting the tab to None makes `ChangeTab` see a change and draw, even when the wanted tab is
  // the one last shown. A missing or zero "TaskSystemPageTab" means the daily tab, and a 5 selects
  // the help.
  void onEnter() override {
    state_.applyUnheard();
    state_.sellectTab = Tab::None;
    const Tab wanted{common().getBlackBoardInt("TaskSystemPageTab").value_or(0)};
    ChangeTab(wanted == Tab::None ? Tab::Daily : wanted);
    // These three are answers to requests that the rows send. The other three replies are
    // registered by their buttons.
    registerPacket(OPCODE_ACCEPTTASKRET_S.opcode);
    registerPacket(OPCODE_GETEVERYDAYTASKREWARDRET_S.opcode);
    registerPacket(OPCODE_GETGROWINGTASKREWARDRET_S.opcode);
    tasks_.onPushed = guarded(&TaskSystemPage::redraw);
  }

  // The callback goes first, so that a later push does not draw on a page that was left. The lists
  // then drop their rows, whose indexes would no longer fit after such a push.
  void onExit() override {
    tasks_.onPushed = nullptr;
    lists_.release();
  }

  // Drawing.

  void ChangeTab(Tab tab) {
    // `exchange` stores the new tab before `redraw` reads it and returns the old one for the
    // comparison, so a tap on the current tab draws nothing anew. The selection below is set in
    // any case, which keeps the tapped button marked.
    if (std::exchange(state_.sellectTab, tab) != tab) redraw();
    view().setSelected("mActivityButton", tab == Tab::Daily);
    view().setSelected("mRewardsButton", tab == Tab::Growth);
    view().setSelected("mHelpButton", tab != Tab::Daily && tab != Tab::Growth);
  }

  // The areas are switched before the rows are built in them.
  void redraw() {
    refreshPage();
    rebuildAllItem();
  }

  void refreshPage() {
    view().setText("mESACTaskNum1", counters_.taskNum);
    view().setText("mESACTaskNum2", counters_.taskMaxNum);
    view().setText("mESACLveNum", counters_.activity);
    view().setVisible("mESACNode", state_.sellectTab == Tab::Daily);
    // The growth and help lists share this view, so it shows for any tab but the daily one.
    view().setVisible("mESRCSv", state_.sellectTab != Tab::Daily);
    if (state_.sellectTab == Tab::Daily) drawDailyArea();
    // Both badges count finished tasks whose reward is still to be claimed, and are refreshed on
    // every tab.
    view().setBadge("mEncNew1", "mEncNewNum1", countWith(tasks_.EverydayTaskInfoList, DailyStatus::Finished));
    view().setBadge("mEncNew2", "mEncNewNum2", countWith(tasks_.GrowingTaskInfoList, GrowthStatus::Finished));
  }

  void drawDailyArea() {
    // With no free refresh left the button shows its price. At any other count the price is hidden
    // and its text left as it was.
    const bool costsGold = counters_.lastRefreshNum == 0;
    view().setText("mDirectGoldNum1", counters_.donePrice);
    view().setVisible("mFreeRefreshNode", costsGold);
    if (costsGold) view().setText("mDirectGoldNum2", counters_.refreshPrice);
    view().setText("mESACRefreshLabel", text(costsGold ? "@GoldRefresh" : "@FreeRefresh"));
    for (const ActivityPackageInfo& package : tasks_.ActivityPackageInfoList) tint(package);
    // Scaled by the layout's own width, as a full bar need not have a scale of 1.
    view().setScaleX("mESACExp", fractionOf(counters_.activity, kFullActivity) * state_.mExpbarInitScale);
  }

  // The package's `type()` is the number in its button's name: type 2 colours "mESACIcoPic" number
  // 2. Every other status writes a colour as well, so a package that has opened loses its grey.
  void tint(const ActivityPackageInfo& package) {
    view().setColor(numbered("mESACIcoPic", package.type()),
                    statusOf(package) == PackageStatus::Locked ? kLockedTint : Color3B{});
  }

  void rebuildAllItem() {
    if (state_.sellectTab == Tab::Daily) return lists_.rebuildDaily();
    if (state_.sellectTab == Tab::Growth) return lists_.rebuildGrowth();
    // Catches every tab number beyond the first two, matching the selection in `ChangeTab`.
    lists_.rebuildHelp();
  }

  // Buttons. Prices and limits are the server's to check.

  void onDirectBtn() {
    // Registered before sending, so that the page is listening by the time the answer comes.
    registerPacket(OPCODE_DONEEVERYDAYTASKRET_S.opcode);
    send(OPCODE_DONEEVERYDAYTASK_C, versioned<OPDoneEverydayTask>(1));
  }

  void onFreeBtn() {
    // This is the host's own optional limit, not the server's count in `counters_`. Unset, it does
    // not equal 0 and the request goes out, even when only a refresh for gold is left.
    if (tasks_.lastRefreshNum == 0) return noticeText("@EverydayTask_Refresh_Over");
    registerPacket(OPCODE_REFRESHEVERYDAYTASKRET_S.opcode);
    send(OPCODE_REFRESHEVERYDAYTASK_C, versioned<OPRefreshEverydayTask>(1));
  }

  void onPackage(int number) {
    // Buttons count from 1 and the list from 0, so button 1 takes the first record. A button
    // without a record does nothing.
    const ActivityPackageInfo* package = elementAt(tasks_.ActivityPackageInfoList, number - 1);
    if (!package) return;
    const PackageStatus status = statusOf(*package);
    // A package's `taskid()` serves as the id of the tool that holds its content, here and in
    // `claim`.
    if (status == PackageStatus::Locked) taskRewards_.showGiftPreview(package->taskid());
    if (status == PackageStatus::Claimable) claim(*package);
    if (status == PackageStatus::Claimed) notice("@Task_ActivityPackage_AlreadyReward");
    tint(*package);
  }

  // The stored status stays Claimable until the reply brings the new record. The tool id is kept
  // because the preview needs it when that reply arrives.
  void claim(const ActivityPackageInfo& package) {
    OPGetTaskRewardPackage request;
    request.set_packageid(package.type());
    registerPacket(OPCODE_GETTASKREWARDPACKAGERET_S.opcode);
    send(OPCODE_GETTASKREWARDPACKAGE_C, request);
    state_.packageItemID = package.taskid();
  }

  // Replies. What one carries is stored whatever its status.

  void onAccepted(const OPAcceptTaskRet& reply) {
    if (reply.has_tasknum()) counters_.taskNum = reply.tasknum();
    if (reply.has_everydaytaskinfo()) {
      const EverydayTaskInfo& task = reply.everydaytaskinfo();
      // Replaces one record in place, so the order of the rows stays; an id that is not in the
      // list is ignored.
      if (auto* record = tasks_.EverydayTaskInfoList_getInfobyTaskID(task.taskid())) *record = task;
    }
    conclude(reply.status(), kAcceptNotices);
  }

  void onRefreshed(const OPRefreshEverydayTaskRet& reply) {
    // Tells the slot that the page has received this answer. The handlers below do the same before
    // storing, and the `take...` functions are shared with the unheard way, so both change the
    // same data.
    state_.unheardRefresh.heard();
    takeRefresh(layer(), reply);
    conclude(reply.status(), kRefreshNotices);
  }

  void onDone(const OPDoneEverydayTaskRet& reply) {
    state_.unheardDone.heard();
    takeDone(layer(), reply);
    conclude(reply.status(), kDoneNotices);
  }

  void onDailyReward(const OPGetEverydayTaskRewardRet& reply) {
    state_.unheardDailyReward.heard();
    takeDailyReward(layer(), reply);
    conclude(reply.status(), kDailyRewardNotices);
  }

  void onPackageReward(const OPGetTaskRewardPackageRet& reply) {
    state_.unheardPackageReward.heard();
    if (takePackageReward(layer(), reply)) {
      // Emptying the id while reading it keeps one claim from opening the preview twice. Without a
      // pending id the reward is stored and no preview opens.
      if (const auto claimed = std::exchange(state_.packageItemID, std::nullopt)) {
        taskRewards_.showPackPreview(*claimed);
      }
    }
    // Only reports, without a redraw: the tint tells locked packages from the rest, so one going
    // from claimable to claimed looks the same.
    report(reply.status(), kPackageNotices);
  }

  void onGrowthReward(const OPGetGrowingTaskRewardRet& reply) {
    state_.unheardGrowthReward.heard();
    takeGrowthReward(layer(), reply);
    conclude(reply.status(), kGrowthRewardNotices);
  }

  // Expects the reply to be stored already, since the redraw reads the shared state.
  void conclude(int status, const Notices& notices) {
    report(status, notices);
    if (status == kSuccess) redraw();
  }

  void report(int status, const Notices& notices) {
    // A status outside the table gives null and, like an empty text, shows nothing.
    if (const auto* key = elementAt(notices, status); key && !key->empty()) noticeText(*key);
  }

  TaskPageState& state_ = layer().state<TaskPageState>();
  TaskState& tasks_ = layer().state<TaskState>();
  // Refers into `tasks_` and so must be declared after it. It stays valid across pushes, as
  // `takePush` assigns the counters in place.
  TaskCounters& counters_ = tasks_.TaskSystemBaseInfo;
  TaskRewards taskRewards_{layer()};
  TaskLists lists_{*this};
};

}  // namespace

// Besides defining the page, this wires five replies so that their contents reach the player's
// data without it. Each wiring names its opcode, its slot in `TaskPageState` and the function that
// stores the answer.
void installTaskSystemPage(FeatureLayer& layer) {
  layer.definePage<TaskSystemPage>("TaskSystemPage");
  // The gold, the counters, the tasks and the reward of a refresh, a completion or a claim answered while no visit of
  // the page subscribed to it are the player's all the same: the page asks nothing on entering, so nothing else would
  // bring them. No notice or preview is shown for them; an entered visit draws them as it draws a push.
  const auto state = [](FeatureLayer& of) -> TaskPageState& { return of.state<TaskPageState>(); };
  // Wraps a `take...` function so that a page that has set `onPushed` is redrawn after the data is
  // stored. While `onEnter` applies its answers the callback is normally still empty, and the
  // first `ChangeTab` does the drawing.
  const auto redrawn = [](auto take) {
    return [take](FeatureLayer& of, const auto& reply) {
      take(of, reply);
      if (const auto& onPushed = of.state<TaskState>().onPushed) onPushed();
    };
  };
  UnheardAnswer<OPRefreshEverydayTaskRet>::wire(
      layer, OPCODE_REFRESHEVERYDAYTASKRET_S, "TaskSystemPage.unheardRefresh",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardRefresh; }, redrawn(takeRefresh));
  UnheardAnswer<OPDoneEverydayTaskRet>::wire(
      layer, OPCODE_DONEEVERYDAYTASKRET_S, "TaskSystemPage.unheardDone",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardDone; }, redrawn(takeDone));
  UnheardAnswer<OPGetEverydayTaskRewardRet>::wire(
      layer, OPCODE_GETEVERYDAYTASKREWARDRET_S, "TaskSystemPage.unheardDailyReward",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardDailyReward; }, redrawn(takeDailyReward));
  UnheardAnswer<OPGetTaskRewardPackageRet>::wire(
      layer, OPCODE_GETTASKREWARDPACKAGERET_S, "TaskSystemPage.unheardPackageReward",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardPackageReward; },
      redrawn([](FeatureLayer& of, const OPGetTaskRewardPackageRet& reply) {
        // The preview of the package claimed is not shown, and a later claim's is its own.
        if (takePackageReward(of, reply)) of.state<TaskPageState>().packageItemID.reset();
      }));
  UnheardAnswer<OPGetGrowingTaskRewardRet>::wire(
      layer, OPCODE_GETGROWINGTASKREWARDRET_S, "TaskSystemPage.unheardGrowthReward",
      [state](FeatureLayer& of) -> auto& { return state(of).unheardGrowthReward; }, redrawn(takeGrowthReward));
}

}  // namespace qel::appstore
