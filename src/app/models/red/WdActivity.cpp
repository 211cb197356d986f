/*
 * Tracks the day-numbered tasks from three sources: the configured rows, the claim bits and totals
 * of the server's answers, and the progress held by the user and share managers. A fetch replaces
 * the claim bits and totals as a whole, while a claim's reply touches just the amount and one
 * group's bits. Task states are worked out from these on each call. Fetch before relying on them,
 * because without claim bits a finished task counts as claimable.
 */
#include "app/models/red/WdActivity.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/invite/ShareManager.h"
#include "app/models/red/Cashout.h"
#include "app/models/red/WumkActivity.h"
#include "app/models/user/UserManager.h"

namespace sg {

WdActivityTask WdActivityTask::fromJson(JsonView json) {
  const JsonView condition = json["condition"];
  return {.id = json["id"].get(0),
          .group = json["group"].get<WdGroup>(),
          .day = json["day"].get(0),
          .total = condition["total"].as<int>(),
          .childTotal = condition["child_total"].as<int>(),
          .matchTotal = condition["match_total"].get(0)};
}

WdClaimBits WdClaimBits::fromJson(JsonView json) {
  return {.group = json["group"].get<WdGroup>(), .dayByte = json["day_byte"].get<int64_t>()};
}

WdTotal WdTotal::fromJson(JsonView json) {
  return {.group = json["group"].get<WdGroup>(), .total = json["total"].get(0)};
}

std::optional<WdActivityInfo> WdActivityInfo::fromJson(JsonView json) {
  auto trlist = json["rc_task_rws"].as<std::vector<WdClaimBits>>();
  auto selftotal = json["task_total_list"].as<std::vector<WdTotal>>();
  // Without both lists there is no info at all, so a partial answer can't pass for one with
  // nothing claimed.
  if (!trlist || !selftotal) return std::nullopt;
  return WdActivityInfo{.amount = json["wd_act_amount"].as<int64_t>(),
                        .trlist = std::move(*trlist),
                        .selftotal = std::move(*selftotal),
                        .wdTotal = json["wd_total"].as<int>()};
}

WdActivityAward WdActivityAward::fromJson(JsonView json) {
  return {.amount = json["wd_act_amount"].as<int64_t>(),
          .addActAmount = json["add_wd_act_amount"].get<int64_t>(),
          .claimed = json["rc_task_rw"].as<WdClaimBits>()};
}

WdActivity::WdActivity(Cashout& cashout, const WumkActivity& clock) : cashout_(cashout), clock_(clock) {}

const std::vector<WdActivityTask>& WdActivity::getTasks() {
  if (!tasks_) {
    tasks_ =
        gMgr->getGroupConfigs<WdActivityTask>("withdraw_activity_task", gMgr->getUserManager().getGroupTag());
    // The highest day is found once, as the rows are loaded, and stays 0 for a table without rows.
    for (const WdActivityTask& task : *tasks_) maxDay_ = std::max(maxDay_, task.day);
  }
  return *tasks_;
}

int WdActivity::getMaxDay() {
  getTasks();
  return maxDay_;
}

const CashoutOption* WdActivity::getCashoutOption() const {
  return cashout_.findOption(kWdActivityOptId);
}

int WdActivity::getSelfTotal(WdGroup group) const {
  const auto found = totals_.find(group);
  return found == totals_.end() ? 0 : found->second;
}

int WdActivity::getProgress(const WdActivityTask& task) const {
  const UserData& user = gMgr->getUserManager().getUserData();
  switch (task.group) {
    // Invitees are counted against the row's own `matchTotal`, so two rows of this group can
    // differ in progress; the other groups have one count for the whole player.
    case WdGroup::kInvitees: return gMgr->getShareManager().checkFinishTaskTotal(task.matchTotal);
    case WdGroup::kSignIns: return user.signTotal;
    case WdGroup::kGunLevel: return user.level;
    case WdGroup::kVideos: return user.adTotal;
    case WdGroup::kRedPackets:
      // The total is 64 bits wide; capping it before the cast keeps a huge one from turning into a
      // wrong `int`.
      return static_cast<int>(std::min<int64_t>(user.rdTotal.value_or(0), INT32_MAX));
  }
  return 0;
}

WdTaskState WdActivity::getTaskState(const WdActivityTask& task) const {
  // A task of day 3 that needs 10 stays `kNotYet` on register day 2, even with a progress of 12.
  if (gMgr->getUserManager().getRegisterDay() < task.day || getProgress(task) < task.needed())
    return WdTaskState::kNotYet;
  const auto bits = claimBits_.find(task.group);
  // A group without an entry has no claimed day. With bits 5 (binary 101), days 1 and 3 are
  // claimed and day 2 is still open.
  if (bits != claimBits_.end() && WdClaimBits{task.group, bits->second}.isClaimed(task.day))
    return WdTaskState::kClaimed;
  return WdTaskState::kClaimable;
}

int WdActivity::getClaimableNum(std::optional<int> day) {
  return static_cast<int>(std::ranges::count_if(getTasks(), [&](const WdActivityTask& task) {
    return (!day || task.day == *day) && getTaskState(task) == WdTaskState::kClaimable;
  }));
}

bool WdActivity::requestFetchWumkInfo() {
  // The clock gives 0 without an activity and -1 after its end; both stop the request here.
  if (clock_.getLeftTimeOfActivity() <= 0) return false;
  return request<WdActivityInfo>("FetchWdActivityData", Json::object(), &WdActivity::responseFetchWumkInfo);
}

void WdActivity::responseFetchWumkInfo(const Reply<WdActivityInfo>& reply) {
  if (reply.ok()) {
    const WdActivityInfo& info = *reply.data;
    amount_ = info.amount.value_or(0);
    // Cleared first, so that a group the answer no longer lists loses its old bits.
    claimBits_.clear();
    for (const WdClaimBits& bits : info.trlist) claimBits_[bits.group] = bits.dayByte;
    cashoutState_ = info.wdTotal.value_or(0);

    // Gathers the listed counts into a single update; a kind that the answer omits is not
    // assigned.
    UserProperties totals;
    totals_.clear();
    for (const auto& [group, total] : info.selftotal) {
      totals_[group] = total;
      switch (group) {
        case WdGroup::kSignIns: totals.signTotal = total; break;
        case WdGroup::kGunLevel: totals.level = total; break;
        case WdGroup::kVideos: totals.adTotal = total; break;
        case WdGroup::kRedPackets: totals.rdTotal = total; break;
        // Invitee progress comes from the share manager, so this count is kept in `totals_` alone.
        case WdGroup::kInvitees: break;
      }
    }
    gMgr->getUserManager().updUserProperty(totals);
  } else {
    toastRefusal("拉取无门槛红包数据获取失败(code={})", reply.code);
  }
  sendMsg(kResponseFetchWumkInfo, reply);
}

bool WdActivity::requestFetchWumkAward(WdGroup group, int day) {
  return request<WdActivityAward>("RcWdActivityTaskReward", {{"group", group}, {"day", day}},
                                  &WdActivity::responseFetchWumkAward);
}

void WdActivity::responseFetchWumkAward(const Reply<WdActivityAward>& reply) {
  if (reply.ok()) {
    if (reply.data->amount) amount_ = reply.data->amount;
    // `dayByte` is the group's whole mask, not just the new bit, so it replaces the old one: 1
    // becomes 5 when day 3 joins day 1.
    if (const auto& claimed = reply.data->claimed) claimBits_[claimed->group] = claimed->dayByte;
  }
  sendMsg(kResponseFetchWumkAward, reply);
}

}  // namespace sg
