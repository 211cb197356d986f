/*
 * Counts play time in ticks and, when enough has passed, puts out a box and stops its own timer.
 * The waiting box is the set of rows in onlineReward_, which also keeps startOnlineSchedule from
 * counting again. A claim goes to the server, and its reply pays the items and tells the
 * listeners. Neither reply clears the waiting box: that takes setOnlineReward or
 * restartOnlineSchedule.
 */
#include "app/models/advertisement/OnlineReward.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"

namespace sg {
namespace {

/// The boxes released today, claimed or not.
constexpr StoreKey<int> kOnlineRwShowedCount{"kOnlineRwShowedCount"};

// Time is counted in whole ticks, so a release waits for the next one: 360 seconds are reached on
// the eighth tick, at 400.
constexpr int kTickSeconds = 50;
constexpr int kDefaultDailyLimit = 10;
constexpr int kDefaultSecondsToRelease = 360;

}  // namespace

struct OnlineReward::Payout {
  UserProperties balances;
  std::vector<RewardItem> items;

  static Payout fromJson(JsonView json) {
    return {.balances = {.amount = json["amount"].as<int64_t>(), .diamond = json["diamond"].as<int64_t>()},
            .items = json["reward_list"].get<std::vector<RewardItem>>()};
  }
};

AirBoxRow AirBoxRow::fromJson(JsonView json) {
  return {.groupTag = json["group_tag"].text(),
          .gteTotal = json["gte_total"].get<int>(),
          .rewardList = json["reward_list"].get<std::vector<RewardItem>>()};
}

OnlineReward::OnlineReward()
    : onlineRws_(gMgr->getConfigs<AirBoxRow>("air_box")),
      dailyLimit_(gMgr->getSettingParam("air_box", "daily_limit", kDefaultDailyLimit)),
      secondsToRelease_(gMgr->getSettingParam("air_box", "rec_sec", kDefaultSecondsToRelease)) {}

void OnlineReward::startOnlineSchedule() {
  if (!onlineHandle_.active() && !onlineReward_) restartOnlineSchedule();
}

void OnlineReward::restartOnlineSchedule() {
  // The box must go as well as the timer, or a later startOnlineSchedule would take it as still
  // waiting.
  onlineReward_.reset();
  stopOnlineSchedule();
  if (getRemainCountById(kAdPosOnlineReward) > 0)
    onlineHandle_ = gScheduler->every(kTickSeconds, [this] { tick(); });
}

// Time counted so far is lost, so the next start begins from 0.
void OnlineReward::stopOnlineSchedule() {
  onlineHandle_.cancel();
  onlineTime_ = 0;
}

void OnlineReward::tick() {
  onlineTime_ += kTickSeconds;
  if (onlineTime_ < secondsToRelease_) return;

  setTodayValue(kOnlineRwShowedCount, getTodayValue(kOnlineRwShowedCount) + 1);
  // The rows are in place before the event goes out, so a listener can read them through
  // getOnlineReward.
  onlineReward_ = createOnlineRewards();
  stopOnlineSchedule();
  sendMsg(kEventOnlineReward);
}

AirBoxRows OnlineReward::createOnlineRewards() const {
  const AirBoxRows own = rowsOfGroup(gMgr->getUserManager().getGroupTag());
  // A group without a row in reach falls back to the rows of group "a".
  return own.empty() ? rowsOfGroup("a") : own;
}

AirBoxRows OnlineReward::rowsOfGroup(const std::string& groupTag) const {
  const int reach = getTodayValue(kOnlineRwShowedCount) + 1;
  AirBoxRows rows;
  for (const AirBoxRow& row : onlineRws_) {
    if (row.groupTag != groupTag) continue;
    // Relies on each group's rows standing in ascending gteTotal, since the first one out of reach
    // ends the search. With a reach of 3, rows at 1, 3 and 5 give the first two.
    if (row.gteTotal > reach) break;
    rows.push_back(row);
  }
  return rows;
}

int OnlineReward::getRemainCountById(PositionId position) const {
  return position == kAdPosOnlineReward ? dailyLimit_ - getTodayValue(kOnlineRwShowedCount) : 0;
}

bool OnlineReward::requestAirBoxReward() {
  return request<Payout>("RcAirBoxReward", {}, &OnlineReward::responseAirBoxReward);
}

void OnlineReward::responseAirBoxReward(const Reply<Payout>& reply) {
  if (!reply.ok()) {
    app->addToast(fmt::format("空投物资领取失败(code={})", reply.code));
    return sendMsg(kResponseAirBoxReward, {.code = reply.code});
  }
  UserManager& user = gMgr->getUserManager();
  user.updUserProperty(reply.data->balances);
  for (const RewardItem& item : reply.data->items) {
    // The balances carry amount and diamond but no gold, so gold is added here item by item.
    if (item.id == ItemId::kGold) user.addGold(item.count, true);
  }
  gMgr->getTaskManager().increaseDailyTaskData(TaskId::kOnlineRw);
  sendMsg(kResponseAirBoxReward, {.code = reply.code, .items = reply.data->items});
}

}  // namespace sg
