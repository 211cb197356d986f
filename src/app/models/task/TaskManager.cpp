/*
 * Joins the daily counters, the activity boxes and the online timers to storage, the server and
 * the analytics. The accessors and most changes first pass through `keepToToday`, which swaps in a
 * new day's state once the date has changed. Requests about daily tasks and boxes carry the day
 * they were made on, and their replies change that state only if the day still holds. Points come
 * from claimed groups, so boxes are unlocked after claims are applied, and saving comes last.
 */
#include "app/models/task/TaskManager.h"

#include <cstddef>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

constexpr int kDailyLimitReached = 607;

// The kinds of task, as the analytics number them.
constexpr int kDailyKind = 1;
constexpr int kOnlineKind = 2;

// Only the last of these outlives the day.
constexpr StoreKey<DailyTasks::Groups> kDailyTaskGroupDict{"kDailyTaskGroupDict"};
constexpr StoreKey<TaskBoxes::States> kDailyTaskAwboxDatas{"kDailyTaskAwboxDatas"};
constexpr StoreKey<OnlineTasks::Totals> kOnlineDailyTotalDict{"kOnlineDailyTotalDict"};
constexpr StoreKey<OnlineTasks::EndTimes> kOnlineTaskGroupEndTimeDict{"kOnlineTaskGroupEndTimeDict"};

void takeBalances(const UserProperties& reply) {
  // Only the two balances are passed on from the reply.
  gMgr->getUserManager().updUserProperty({.amount = reply.amount, .diamond = reply.diamond});
}

}  // namespace

std::optional<DailyTaskRecord> DailyTaskRecord::fromJson(JsonView json) {
  auto tasks = json["tasks"].as<std::vector<ClaimedLevel>>();
  auto reBoxIds = json["re_box_ids"].as<std::vector<int>>();
  // Both lists are required, so a reply that lacks one is not mistaken for a day without claims.
  if (!tasks || !reBoxIds) return std::nullopt;
  return DailyTaskRecord{.tasks = std::move(*tasks), .reBoxIds = std::move(*reBoxIds)};
}

TaskClaim TaskClaim::fromJson(JsonView json) {
  return {.task = ClaimedLevel::fromJson(json["task"])};
}

TaskManager& ManagerRegistry::getTaskManager() {
  return getManager<TaskManager>();
}

void TaskManager::init() {
  ManagerBase::init();
  beginDay();
}

// This replaces all three models and the day's state in them, so `beginDay` has to follow. The
// online table depends on the user's group tag.
void TaskManager::initConfig() {
  daily_ = DailyTasks(gMgr->getConfigs<DailyTaskLevel>("daily_task"));
  boxes_ = TaskBoxes(gMgr->getConfigs<TaskBox>("daily_task_box"));
  online_ =
      OnlineTasks(gMgr->getGroupConfigs<OnlineTask>("online_task", gMgr->getUserManager().getGroupTag()),
                  getValue(kOnlineTaskGroupEndTimeDict));
}

void TaskManager::beginDay() {
  day_ = XKTime::GetToday();
  // The saved values are matched against the tables, which therefore have to be loaded by now. The
  // online timers are not touched, as they are not tied to a day.
  daily_.beginDay(getTodayValue(kDailyTaskGroupDict));
  boxes_.beginDay(getTodayValue(kDailyTaskAwboxDatas));
  online_.beginDay(getTodayValue(kOnlineDailyTotalDict));
}

void TaskManager::keepToToday() {
  if (day_ == XKTime::GetToday()) return;
  // The new day starts from what is stored for it; the request then brings in claims that the
  // server already knows of.
  beginDay();
  requestFetchDailyTaskData();
}

bool TaskManager::isCurrent(int64_t day) {
  // The date is brought up to date before the comparison. A reply to a request of day 9 that
  // arrives on day 10 thus first starts day 10 and then gives false.
  keepToToday();
  return day == day_;
}

void TaskManager::unlockBoxes() {
  boxes_.unlockUpTo(daily_.getDailyTaskTotalProgess());
}

BoxState TaskManager::getTaskBoxAwardStateWith(int boxId) {
  keepToToday();
  // Asking for a box can only add an entry, so a changed size shows that a new state has to be
  // saved.
  const size_t known = boxes_.getDailyTaskAwardState().size();
  const BoxState state = boxes_.getTaskBoxAwardStateWith(boxId, daily_.getDailyTaskTotalProgess());
  if (boxes_.getDailyTaskAwardState().size() != known) saveCurrentTaskData();
  return state;
}

void TaskManager::saveCurrentTaskData() {
  setValue(kOnlineTaskGroupEndTimeDict, online_.getEndTimes());
  // The values below are stored under today's date. Without this step, counters left from
  // yesterday would be saved as today's.
  keepToToday();
  setTodayValue(kDailyTaskGroupDict, daily_.getDailyTaskDatas());
  setTodayValue(kDailyTaskAwboxDatas, boxes_.getDailyTaskAwardState());
  setTodayValue(kOnlineDailyTotalDict, online_.getTotals());
}

const DailyTasks& TaskManager::daily() {
  keepToToday();
  return daily_;
}

const TaskBoxes& TaskManager::boxes() {
  keepToToday();
  return boxes_;
}

const OnlineTasks& TaskManager::online() {
  keepToToday();
  return online_;
}

int TaskManager::getTaskUnreadNum() {
  return daily().getDailyTaskUnreadNum() + boxes().getDailyTaskBoxUnreadNum() +
         online().getOnlineTaskUnreadNum();
}

int64_t TaskManager::getDailyTaskActTime() const {
  // Without a registration time the result is just the setting.
  return gMgr->getUserManager().getUserData().regTp.value_or(0) +
         gMgr->getSettingParam<int64_t>("task", "activity_reg_expire_sec", 0);
}

void TaskManager::increaseDailyTaskData(TaskId group) {
  keepToToday();
  if (daily_.count(group)) {
    sendMsg(kEventDailyTaskIncreased);
    // `count` returned true, so the group exists and the pointer is not null.
    const DailyTaskData& task = *daily_.getDailyTaskData(group);
    if (task.status == TaskStatus::kClaimable) gXKSTMgr->stLETaskCompleted(task.id, task.desc);
  }
  // Also when nothing was counted.
  saveCurrentTaskData();
}

bool TaskManager::requestFetchDailyTaskData() {
  return request<DailyTaskRecord>("FetchDailyTaskData", {}, &TaskManager::responseFetchDailyTaskData,
                                  XKTime::GetToday());
}

void TaskManager::responseFetchDailyTaskData(const Reply<DailyTaskRecord>& reply, int64_t day) {
  if (!reply.ok()) {
    toastRefusal("每日任务数据获取失败(code={})", reply.code);
  } else if (isCurrent(day)) {
    // A reply from an earlier day does not get here, since its claims would mark groups and boxes
    // of the new day as claimed.
    for (const int boxId : reply.data->reBoxIds) boxes_.markClaimed(boxId);
    // Taking over claims can raise the day's points, so this has to come before the unlocking.
    daily_.catchUp(reply.data->tasks);
    // Else a box asked for before, whose points came only now, would stay locked for the day.
    unlockBoxes();
    saveCurrentTaskData();
    hasFetched_ = true;
  }
  // This goes out for refused and outdated replies too, so a listener has to look at the reply's
  // code.
  sendMsg(kResponseFetchDailyTaskData, reply);
}

bool TaskManager::requestRecDailyTaskRw(TaskId group) {
  // The report is made before the request, so it also counts claims that are then refused.
  gXKSTMgr->stLETaskReward(kDailyKind, static_cast<int>(group));
  return request<TaskClaim>("RcDailyTaskActiveValue", {{"group", group}},
                            &TaskManager::responseRecDailyTaskRw, day_);
}

void TaskManager::responseRecDailyTaskRw(const Reply<TaskClaim>& reply, int64_t day) {
  if (!reply.ok()) {
    toastRefusal("每日任务奖励领取失败(code={})", reply.code);
  } else if (isCurrent(day)) {
    // The claim has to be entered first, because only then do its points count. If it is worth 20
    // and the day stood at 40, a locked box that needs 50 and was asked for before opens now.
    daily_.didClaim(reply.data->task);
    unlockBoxes();
    saveCurrentTaskData();
  }
  sendMsg(kResponseRecDailyTaskRw, reply);
  sendMsg(kUpdateTaskRedPoint);
}

bool TaskManager::requestRcDailyTaskBox(int boxId) {
  return request<UserProperties>("RcDailyTaskBox", {{"box_id", boxId}}, &TaskManager::responseRcDailyTaskBox,
                                 boxId, day_);
}

void TaskManager::responseRcDailyTaskBox(const Reply<UserProperties>& reply, int boxId, int64_t day) {
  if (reply.ok()) {
    // The balances are taken over even if the day has changed, while the box is marked only on the
    // day of the request.
    takeBalances(*reply.data);
    if (isCurrent(day) && boxes_.stateOf(boxId) == BoxState::kClaimable) {
      boxes_.markClaimed(boxId);
    }
    saveCurrentTaskData();
  } else {
    toastRefusal("在线任务奖励领取失败(code={})", reply.code);
  }
  const TaskBox* box = boxes_.getTaskBoxAwardDataWith(boxId);
  announce(kResponseRcDailyTaskBox, reply.code, box ? box->rewardList : std::vector<RewardItem>());
}

void TaskManager::startOnlineTask(int taskId) {
  const OnlineTask* task = online().getOnlineTaskDataWith(taskId);
  if (!task) return;
  // With a length of 600 seconds, a start at 10000 ends at 10600. Starting a timer that is already
  // running begins it anew.
  online_.setOnlineTaskEndTime(taskId, XKTime::GetCurrentTime() + task->time);
  saveCurrentTaskData();
}

void TaskManager::updateOnlineTaskForAd(int taskId) {
  startOnlineTask(taskId);
  // This is sent even if the task is unknown and no timer was started.
  sendMsg(kOnlineTaskAdCallback);
}

double TaskManager::getOnlineTaskGold(const OnlineTask& task) const {
  // At a speed of 2.5, a timer of 600 seconds is worth 1500 gold. The speed is that of the moment
  // of the call, not of the timer's start.
  return gMgr->getGameManager().income().getProductSpeed() * static_cast<double>(task.time);
}

void TaskManager::claimOnlineTaskGold(int taskId) {
  if (online().getTimerState(taskId) != TimerState::kReady) return;
  // The timer is cleared and saved before the gold is paid, so a second call finds it idle and
  // pays nothing.
  online_.setOnlineTaskEndTime(taskId, std::nullopt);
  saveCurrentTaskData();
  // The timer was ready, and end times are kept only for tasks in the table, so the lookup finds a
  // row.
  const double gold = getOnlineTaskGold(*online_.getOnlineTaskDataWith(taskId));
  gMgr->getUserManager().addGold(gold, /*save=*/true);
  announce(kResponseRcOnlineTaskReward, NetCode::OK, {{.id = ItemId::kGold, .count = gold}});
}

bool TaskManager::requestRcOnlineTaskReward(int taskId) {
  gXKSTMgr->stLETaskReward(kOnlineKind, taskId);
  return request<UserProperties>("RcOnlineTaskReward", {{"task_id", taskId}},
                                 &TaskManager::responseRcOnlineTaskReward, taskId);
}

void TaskManager::responseRcOnlineTaskReward(const Reply<UserProperties>& reply, int taskId) {
  const OnlineTask* task = online().getOnlineTaskDataWith(taskId);
  if (reply.ok()) {
    takeBalances(*reply.data);
    online_.setOnlineTaskEndTime(taskId, std::nullopt);
    // Claims are counted only for tasks with a limit.
    if (task && task->dailyRcTotal) online_.increaseOnlineDailyTotal(taskId, 1);
  } else if (reply.code == kDailyLimitReached) {
    // The server has seen more claims than this device, so the count is set to the limit and
    // `getClaimsLeft` gives 0. The timer stays as it is, and no toast is shown here.
    if (task && task->dailyRcTotal) online_.setOnlineDailyTotal(taskId, *task->dailyRcTotal);
  } else {
    toastRefusal("在线任务奖励领取失败(code={})", reply.code);
  }
  saveCurrentTaskData();
  announce(kResponseRcOnlineTaskReward, reply.code, task ? task->rewardList : std::vector<RewardItem>());
}

void TaskManager::announce(Event<Reply<TaskReward>> event, int code, std::vector<RewardItem> items) {
  Reply<TaskReward> reply{.code = code};
  // The rewards go along only on success, so callers may pass the list whatever the code.
  if (reply.ok()) reply.data = TaskReward{.items = std::move(items)};
  sendMsg(event, reply);
  sendMsg(kUpdateTaskRedPoint);
}

}  // namespace sg
