/*
 * Keeps the server's sign-in state and derives from it what the player can claim. setSignData()
 * stores the total and the claimed list, and updSignActDatas() turns these into a status for each
 * reward row; it must run again after either changes. Replies to the draw and to claims update the
 * same state before their events go out, so listeners read current values. The tables are loaded
 * and sorted at first use.
 */
#include "app/models/sign/SignManager.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

constexpr int kAlreadySigned = 510;
/// The sign record lists this many days, and then begins a new page.
constexpr int kDaysInRecord = 5;
constexpr int kFenPerYuan = 100;
/// Where older versions kept the sign record.
constexpr StoreKey<Json> kSignInfo{"kSignInfo"};

const UserData& user() {
  return gMgr->getUserManager().getUserData();
}

/// The totals claimed: none when the list is absent or empty (an empty list may come as `{}`), and nothing at
/// all when it is of another shape or holds anything but whole numbers.
std::optional<std::set<int>> readClaimedTotals(JsonView list) {
  if (!list.present() || (list.isObject() && list.members().empty())) return std::set<int>{};
  if (!list.isList()) return std::nullopt;
  std::set<int> totals;
  for (const JsonView entry : list.items()) {
    const auto number = entry.as<double>();
    const auto total = entry.as<int>();
    // A fraction such as 3.5 fails here, as no int equals it. One bad entry rejects the whole
    // list, because skipping it could make a claimed reward look claimable.
    if (!number || !total || *number != *total) return std::nullopt;
    totals.insert(*total);
  }
  return totals;
}

}  // namespace

SignManager& ManagerRegistry::getSignManager() {
  return getManager<SignManager>();
}

void SignManager::setSignData(JsonView sign) {
  signTotal_ = sign["sign_total"].get(0);
  recDatas_ = readClaimedTotals(sign["sign_act_rec_list"]);
  if (!recDatas_) print_manager("the list of sign-in claims could not be read");
  updSignActDatas();
}

// Does nothing once the claims are known, so a later read cannot replace claims added since. If
// the list is unreadable again, no event is sent and another call may retry.
void SignManager::retakeSignData(JsonView sign) {
  if (recDatas_) return;
  setSignData(sign);
  if (recDatas_) sendMsg(kEventSignDataRead);
}

void SignManager::requestSignData() {
  gMgr->getUserManager().requestBalances();
}

bool SignManager::requestGetSignDrawAward() {
  return request<SignPrize>("RcSignReward", {}, &SignManager::responseGetSignDrawAward);
}

void SignManager::responseGetSignDrawAward(const Reply<SignPrize>& reply) {
  if (reply.ok()) {
    gMgr->getUserManager().updUserProperty(
        {.amount = reply.data->amount, .signTotal = reply.data->signTotal});
    // A reply without a total leaves the old one in place.
    if (reply.data->signTotal) signTotal_ = *reply.data->signTotal;
    updSignActDatas();
    setTodayValue(kTodayDrawed, true);
  } else if (reply.code == kAlreadySigned) {
    // The server counts today as signed, so the flag follows it and the draw leaves the unread
    // count.
    setTodayValue(kTodayDrawed, true);
    app->addToast("今日已经签到，请明天再来^_^");
  } else {
    toastRefusal("签到失败(code={})", reply.code);
  }
  sendMsg(kResponseGetSignDrawAward, reply);
}

bool SignManager::requestRecSignActReward(int total) {
  return request<SignActReward>("RcSignActivityReward", {{"sign_rec_lv", total}},
                                &SignManager::responseRecSignActReward, total);
}

void SignManager::responseRecSignActReward(const Reply<SignActReward>& reply, int total) {
  if (reply.ok()) {
    gMgr->getUserManager().updUserProperty({.amount = reply.data->amount});
    // An unread list stays unread: starting a set with this one total would turn the other due
    // rows from unsure to claimable. If the reply names no row, the requested total is taken.
    if (recDatas_) recDatas_->insert(reply.data->signTotalLv.value_or(total));
    updSignActDatas();
  } else {
    toastRefusal("七日签到活动奖励领取失败(code={})", reply.code);
  }
  sendMsg(kResponseRecSignActReward, reply);
}

// The total is negated to sort it downwards while the index still sorts upwards: rows (0, 2), (7,
// 2), (7, 1) become (7, 1), (7, 2), (0, 2). The table is then kept, so a later change of group
// does not reload it.
const std::vector<SignSector>& SignManager::getSignDrawConfigs() {
  if (!signConfigs_) {
    signConfigs_ = gMgr->getGroupConfigs<SignSector>("sign", user().groupTag);
    std::ranges::sort(*signConfigs_, {},
                      [](const SignSector& row) { return std::pair(-row.gteTotal, row.index); });
  }
  return *signConfigs_;
}

const std::vector<SignActRow>& SignManager::getSignActRwDatas() {
  if (!signActConfigs_) {
    signActConfigs_ = gMgr->getGroupConfigs<SignActRow>("sign_activity", user().groupTag);
    std::ranges::sort(*signActConfigs_, {}, &SignActRow::total);
    // Earlier updates returned at once because there were no rows, so the statuses are worked out
    // now.
    updSignActDatas();
  }
  return *signActConfigs_;
}

// With 3 days signed and total 1 claimed, rows 1, 2 and 7 become claimed, claimable and not due.
// With an unread list, rows 1 and 2 are unsure. Claimed is tested first, so a claimed row stays
// claimed even if the total is lower.
void SignManager::updSignActDatas() {
  if (!signActConfigs_) return;
  for (SignActRow& row : *signActConfigs_) {
    if (recDatas_ && recDatas_->contains(row.total)) {
      row.status = SignActStatus::kClaimed;
    } else if (row.total > signTotal_) {
      row.status = SignActStatus::kNotDue;
    } else {
      row.status = recDatas_ ? SignActStatus::kClaimable : SignActStatus::kUnsure;
    }
  }
}

int64_t SignManager::getSignActEndTime() const {
  return user().regTp.value_or(0) + gMgr->getRedManager().getSignInsideTime();
}

bool SignManager::isSignActRunning() const {
  return XKTime::GetCurrentTime() < getSignActEndTime();
}

bool SignManager::isTodayDrawed() const {
  return getTodayValue(kTodayDrawed);
}

int SignManager::getSignCount() const {
  return user().signTotal;
}

// Two claimable rows and an open draw give 3; once the activity has ended, only the draw counts.
// Unsure rows are left out.
int SignManager::getSignUnreadNum() {
  const auto rewards = isSignActRunning() ? std::ranges::count(getSignActRwDatas(), SignActStatus::kClaimable,
                                                               &SignActRow::status)
                                          : 0;
  return static_cast<int>(rewards) + (isTodayDrawed() ? 0 : 1);
}

// The rows are sorted by total, so the front one is the earliest reward. The division drops the
// rest: 350 fen reads as 3. A missing login day counts as 0 and gets the line about tomorrow.
std::optional<std::string> SignManager::getSignBubble() {
  if (!isSignActRunning() || signTotal_ > 1 || getSignActRwDatas().empty()) return std::nullopt;
  return fmt::format("{}{}元", user().loginDay.value_or(0) < 2 ? "明日签到可领" : "签到立即领",
                     getSignActRwDatas().front().amount / kFenPerYuan);
}

const SignInfo& SignManager::getSignInfo() {
  SignInfo& info = signInfo_ ? *signInfo_ : signInfo_.emplace();
  // A gap of more than one day restarts the run at 0 but keeps the last sign time.
  if (XKTime::getDeltaDay(XKTime::GetCurrentTime(), info.lstTime) > 1) info = {.lstTime = info.lstTime};
  if (!isTodayDrawed()) {
    const int day = info.totalTimes + 1;
    // A page that starts at day 1 is cleared when day 6 comes up, since 1 + 5 <= 6; day 6 then
    // opens the next page.
    if (!info.gotStates.empty() && info.gotStates.front().day + kDaysInRecord <= day) info.gotStates.clear();
    setSignState(day, 0);
  }
  return info;
}

// Has no effect until getSignInfo() or setSignInfo() has made a record. An existing day is
// overwritten, so repeated calls add no duplicates.
void SignManager::setSignState(int day, int state) {
  if (!signInfo_) return;
  auto& states = signInfo_->gotStates;
  if (const auto found = std::ranges::find(states, day, &SignInfo::DayState::day); found != states.end()) {
    found->state = state;
  } else {
    states.push_back({.day = day, .state = state});
  }
}

// Clears what the device keeps; the server's total and claims stay in memory.
void SignManager::clearLocalData() {
  setValue(kLastDrawAngle, 0);
  signInfo_.reset();
  gUserDefaultMgr->removeValueForKey(kSignInfo);
  setTodayValue(kTodayDrawed, false);
}

}  // namespace sg
