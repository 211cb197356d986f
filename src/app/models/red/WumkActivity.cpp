/*
 * Keeps the timed activity: its end time, its amount and the level claimed in each group. A
 * group's next task is the row one level above the claimed one, and it is ready once the player's
 * count reaches its condition. A claim's reply sets the level, which moves the group on to its
 * next row. In the local test the same handlers run on answers built here, so both ways share one
 * path after the request.
 */
#include "app/models/red/WumkActivity.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/red/Cashout.h"
#include "app/models/user/UserManager.h"
#include "app/network/SocketClient.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

constexpr std::string_view kFetchMessage = "FetchTaskFreeData";
constexpr std::string_view kClaimMessage = "RcTaskFreeReward";

/// The local test's activity and its answers.
constexpr int64_t kLocalLength = 3600;

// Three groups of three levels. Group 3 has no case in `getSelfFinishNumInSecondModel`, so its
// progress stays 0.
std::vector<WumkTask> localTasks() {
  const struct {
    WumkGroup group;
    int conditions[3];
    const char* desc;
  } groups[] = {{WumkGroup::kSignIns, {1, 2, 3}, "累计签到X天"},
                {WumkGroup::kVideos, {50, 100, 150}, "观看X次视频"},
                {WumkGroup{3}, {30, 60, 90}, "完成X局对战"}};
  std::vector<WumkTask> tasks;
  for (const auto& [group, conditions, desc] : groups) {
    for (int lv = 1; lv <= 3; ++lv)
      tasks.push_back({.group = group, .lv = lv, .condition = conditions[lv - 1], .desc = desc});
  }
  return tasks;
}

Json localAnswer(Json data) {
  return {{"E", 0}, {"D", std::move(data)}};
}

// Starts the test midway: videos stand at level 2, so level 3 with 150 comes next; group 3 is used
// up at level 3; sign-ins are not listed and begin at level 1.
Json localFetchAnswer() {
  return localAnswer(
      {{"amount", 1999},
       {"end_tp", XKTime::GetCurrentTime() + kLocalLength},
       {"wd_tl", 0},
       {"free_task_list", Json::array({{{"group", 2}, {"lv", 2}}, {{"group", 3}, {"lv", 3}}})}});
}

// A claim reports 1999 + 300 = 2299 and level 3, the last local one, so the claimed group has no
// task left afterwards.
Json localClaimAnswer(WumkGroup group) {
  return localAnswer({{"add_amount", 300}, {"amount", 2299}, {"lv", 3}, {"group", group}});
}

}  // namespace

WumkTask WumkTask::fromJson(JsonView json) {
  return {.group = json["group"].get<WumkGroup>(),
          .lv = json["lv"].get(0),
          .condition = json["condition"].get(0),
          .desc = json["desc"].text()};
}

WumkLevel WumkLevel::fromJson(JsonView json) {
  return {.group = json["group"].get<WumkGroup>(), .lv = json["lv"].get(0)};
}

WumkReward WumkReward::fromJson(JsonView json) {
  return {.level = WumkLevel::fromJson(json),
          .amount = json["amount"].as<int64_t>(),
          .addAmount = json["add_amount"].get<int64_t>()};
}

// The local end is counted from construction. Otherwise the setting gives it, falling back to 0,
// which means no activity; a fetch later replaces either.
WumkActivity::WumkActivity(Cashout& cashout, bool isLocalTest)
    : cashout_(cashout),
      isLocalTest_(isLocalTest),
      endTime_(isLocalTest ? XKTime::GetCurrentTime() + kLocalLength
                           : gMgr->getSettingParam<int64_t>("wd_free_task", "activity_tger_expire_sec", 0)) {}

void WumkActivity::setEndTimeOfActivity(JsonView part) {
  endTime_ = part["end_tp"].get<int64_t>();
}

int64_t WumkActivity::getLeftTimeOfActivity() const {
  if (endTime_ == 0) return 0;
  const int64_t now = XKTime::GetCurrentTime();
  // With the end at 1000, a clock of 940 gives 60 and one of 1001 gives -1, which tells a finished
  // activity from none at all.
  return endTime_ < now ? -1 : endTime_ - now;
}

std::optional<int64_t> WumkActivity::getWumkSecondRdMaxTX() const {
  const CashoutOption* cap = cashout_.findOption(kActivityOptId);
  return cap && cap->amount > 0 ? std::optional(cap->amount) : std::nullopt;
}

std::vector<WumkTask> WumkActivity::loadWumkSecondRdConfi() {
  // The table is read once, but the choice below is made anew on each call, since claims move the
  // levels.
  if (!tasks_) {
    tasks_ = isLocalTest_
                 ? localTasks()
                 : gMgr->getGroupConfigs<WumkTask>("wd_free_task", gMgr->getUserManager().getGroupTag());
  }

  std::vector<WumkTask> next;
  for (const WumkTask& task : *tasks_) {
    // A claimed level of 2 picks the row with `lv` 3. A group with nothing claimed counts as 0 and
    // gets `lv` 1; one at its highest level matches no row and drops out.
    if (task.lv - 1 == getWumkSecondRdLevelWith(task.group)) next.push_back(task);
  }
  return next;
}

int WumkActivity::getSelfFinishNumInSecondModel(WumkGroup group) const {
  const UserData& user = gMgr->getUserManager().getUserData();
  switch (group) {
    case WumkGroup::kVideos: return gMgr->getAdManager().road().getAdTotal();
    case WumkGroup::kSignIns: return user.signTotal;
    case WumkGroup::kGunLevel: return user.level;
  }
  return 0;
}

int WumkActivity::getWumkSecondRdUnreadNum() {
  if (getLeftTimeOfActivity() == 0) return 1;
  // Before the first answer the claimed levels are unknown, so a finished task might already have
  // been claimed.
  if (!amount_) return 0;
  return static_cast<int>(std::ranges::count_if(loadWumkSecondRdConfi(), [this](const WumkTask& task) {
    return getSelfFinishNumInSecondModel(task.group) >= task.condition;
  }));
}

int WumkActivity::getWumkSecondRdLevelWith(WumkGroup group) const {
  const auto found = levels_.find(group);
  return found == levels_.end() ? 0 : found->second;
}

/// The activity's state, and the level claimed of each group.
struct WumkActivity::TaskProgress {
  // A copy, so that the handler can read the remaining keys after `fromJson` has returned.
  Json fields;
  std::vector<WumkLevel> levels;

  /// Nothing without the list.
  static std::optional<TaskProgress> fromJson(JsonView json) {
    auto levels = json["free_task_list"].as<std::vector<WumkLevel>>();
    if (!levels) return std::nullopt;
    return TaskProgress{.fields = json.copy(), .levels = std::move(*levels)};
  }
};

bool WumkActivity::requestFetchWumkSecondModelTaskPro() {
  if (isLocalTest_) {
    gSocketClient->sendLocalServer(Json::object(), localFetchAnswer(),
                                   replyTo(&WumkActivity::responseFetchWumkSecondTask), kFetchMessage);
    return true;
  }
  return request<TaskProgress>(kFetchMessage, Json::object(), &WumkActivity::responseFetchWumkSecondTask);
}

void WumkActivity::responseFetchWumkSecondTask(const Reply<TaskProgress>& reply) {
  if (reply.ok()) {
    const JsonView data = reply.data->fields;
    setEndTimeOfActivity(data);
    data["amount"].readInto(amount_);
    data["wd_tl"].readInto(cashoutState_);
    // The map is not cleared, so a group missing from the list keeps its level.
    for (const WumkLevel level : reply.data->levels) updateWumkSecondRdLevel(level);
  }
  // `TaskProgress` is private, so listeners get just the code and read the new state through the
  // getters.
  sendMsg(kResponseFetchWumkSecondTask, {.code = reply.code});
}

bool WumkActivity::requestGetWumkTaskReward(WumkGroup group) {
  // The level moves only when the reply arrives, so a second claim before that would ask for the
  // same task again.
  if (isInFlight(kClaimMessage)) return false;
  const Json fields{{"group", group}};
  if (isLocalTest_) {
    gSocketClient->sendLocalServer(fields, localClaimAnswer(group),
                                   replyTo(&WumkActivity::responseGetWumkSecondReward), kClaimMessage);
    return true;
  }
  return request<WumkReward>(kClaimMessage, fields, &WumkActivity::responseGetWumkSecondReward);
}

void WumkActivity::responseGetWumkSecondReward(const Reply<WumkReward>& reply) {
  if (reply.ok()) {
    // A reply without an amount keeps the old one, but its level is taken either way.
    if (reply.data->amount) amount_ = reply.data->amount;
    updateWumkSecondRdLevel(reply.data->level);
  }
  sendMsg(kResponseGetWumkSecondReward, reply);
}

}  // namespace sg
