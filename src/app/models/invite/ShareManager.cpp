#include "app/models/invite/ShareManager.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/network/HttpClient.h"
#include "app/utils/AppBase.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "common/Settings.h"
#include "launch/LaunchManager.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

constexpr int64_t kFetchSpacing = 60;

constexpr int kNoShareLink = 207;
constexpr int kAlreadyInvited = 302;
constexpr int kTooLate = 303;
constexpr int kBadCode = 305;
constexpr int kOwnInvitee = 309;
constexpr int kAlreadyClaimed = 312;
constexpr int kNotReached = 313;

struct InviteTaskRow {
  int id = 0;
  int childTotal = 0;
  std::string groupTag;
  InviteTaskCfg task;

  static InviteTaskRow fromJson(JsonView json) {
    return {.id = json["id"].get(0),
            .childTotal = json["child_total"].get(0),
            .groupTag = json["group_tag"].text(),
            .task = {.level = json["level"].get(0), .amount = json["amount"].get<int64_t>()}};
  }
};

std::vector<InviteTaskCfg> tasksOf(const std::vector<InviteTaskRow>& rows, int childTotal,
                                   std::string_view groupTag) {
  std::vector<InviteTaskCfg> tasks;
  for (const InviteTaskRow& row : rows) {
    if (row.childTotal == childTotal && row.groupTag == groupTag) tasks.push_back(row.task);
  }
  return tasks;
}

auto* findTask(auto& tier, int level) {
  const auto task = std::ranges::find(tier.taskCfgs, level, &InviteTaskCfg::level);
  return task == tier.taskCfgs.end() ? nullptr : &*task;
}

InviteTaskStatus statusOf(const InviteTaskCfg& task, int childTotal) {
  if (task.rwedTotal >= childTotal) return InviteTaskStatus::kClaimed;
  return task.taskTotal >= childTotal ? InviteTaskStatus::kClaimable : InviteTaskStatus::kRunning;
}

ShareLinkForm shareLinkForm(const std::string& inviteCode) {
  return {{"app_id", gLaunchMgr->getSettings().appId},
          {"dtu", "200"},
          {"extend_data", toJsonText({{"activity_id", "141"}, {"button_index", "jili_share"}})},
          {"lat", "3.141"},
          {"lon", "3.159"},
          {"network", "wifi"},
          {"os", "android"},
          {"version", std::to_string(gAppMiddleMgr->device_getVersionCode())},
          {"link_attach", toJsonText({{"code", inviteCode}})}};
}

void responseShareLink(JsonView reply) {
  const JsonView option = reply["data"]["option"];
  const std::string link = option["link"].text();
  if (link.empty()) {
    app->addToast("分享失败");
    return sendMsg(kResponseShareLink, {kNoShareLink});
  }
  const std::string icon = gLaunch->LaunchResPath() + gLaunchMgr->getSettings().shareIcon;
  gAppMiddleMgr->share_thirdSdk(option["title"].text(), option["desc"].text(), icon, link);
  sendMsg(kResponseShareLink, {NetCode::OK});
}

}  // namespace

struct ShareManager::FriendPage {
  std::vector<InviteChild> children;

  static std::optional<FriendPage> fromJson(JsonView json) {
    auto children = json["child_list"].as<std::vector<InviteChild>>();
    return children ? std::optional(FriendPage{std::move(*children)}) : std::nullopt;
  }
};

InviteReward InviteReward::fromJson(JsonView json) {
  return {.amount = json["amount"].as<int64_t>(),
          .items = {{.id = ItemId::kAmount, .count = json["add_amount"].get(0.0)}}};
}

ShareManager& ManagerRegistry::getShareManager() {
  return getManager<ShareManager>();
}

void ShareManager::initConfig() {
  auto rows = gMgr->getConfigs<InviteTaskRow>("invite_task");
  std::ranges::stable_sort(rows, {}, &InviteTaskRow::id);
  std::set<int> childTotals;
  for (const InviteTaskRow& row : rows) childTotals.insert(row.childTotal);

  // Unlike other tables, this one falls back on group "a" tier by tier.
  for (const int childTotal : childTotals) {
    auto tasks = tasksOf(rows, childTotal, gMgr->getUserManager().getGroupTag());
    if (tasks.empty()) tasks = tasksOf(rows, childTotal, "a");
    if (!tasks.empty()) tiers_.push_back({childTotal, std::move(tasks)});
  }
}

int ShareManager::getInviteAchieveAwardNum() const {
  int count = 0;
  for (const InviteTaskData& tier : tiers_) {
    for (const InviteTaskCfg& task : tier.taskCfgs) count += task.status == InviteTaskStatus::kClaimable;
  }
  return count;
}

int ShareManager::getInviteUnreadNum() const {
  return getTodayValue(kShareAlertOpened) ? getInviteAchieveAwardNum() : 1;
}

int ShareManager::getShareUnreadNum() const {
  return gParamsManager->isRdOpen() ? getInviteUnreadNum() : 0;
}

int ShareManager::getMatchTotalData(int level) {
  requestGetInviteTaskData();
  const auto entry = std::ranges::find(totalList_, level, &LevelTotal::level);
  return entry == totalList_.end() ? 0 : entry->childTotal;
}

int ShareManager::checkFinishTaskTotal(int level) const {
  for (const InviteTaskData& tier : tiers_) {
    if (const InviteTaskCfg* task = findTask(tier, level)) return task->taskTotal;
  }
  return 0;
}

void ShareManager::requestGetInviteData() {
  fetch("FetchInviteData", inviteDataTime_, &ShareManager::responseGetInviteData);
}

void ShareManager::requestGetInviteTaskData() {
  fetch("FetchInviteTaskData", taskDataTime_, &ShareManager::responseGetInviteTaskData);
}

/// The spacing counts from the last send, whatever became of it.
void ShareManager::fetch(std::string_view message, std::optional<int64_t>& lastSent, ReportHandler handler) {
  const int64_t now = XKTime::GetCurrentTime();
  if (isInFlight(message) || (lastSent && std::abs(now - *lastSent) <= kFetchSpacing)) return;
  lastSent = now;
  request<InviteTotals>(message, {}, handler);
}

void ShareManager::responseGetInviteData(const Reply<InviteTotals>& reply) {
  if (reply.ok()) takeInfo(*reply.data);
  takeTotals(reply);
  sendMsg(kResponseGetInviteData, {reply.code});
}

void ShareManager::responseGetInviteTaskData(const Reply<InviteTotals>& reply) {
  takeTotals(reply);
  sendMsg(kResponseGetInviteTaskData, {reply.code});
}

void ShareManager::takeInfo(const InviteReport& report) {
  if (!report.code && !report.parentPid) return;
  if (!info_) info_.emplace();
  if (report.code) info_->code = *report.code;
  if (report.parentPid > 0) info_->parentPid = report.parentPid;
}

void ShareManager::takeTotals(const Reply<InviteTotals>& reply) {
  if (!reply.ok()) return toastRefusal("网络处理异常，请稍后再试(code={})", reply.code);

  totalList_ = reply.data->totalList;
  for (InviteTaskData& tier : tiers_) {
    for (const LevelTotal& entry : totalList_) {
      if (InviteTaskCfg* task = findTask(tier, entry.level)) task->taskTotal = entry.childTotal;
    }
    for (const LevelTotal& entry : reply.data->rewarded) {
      if (InviteTaskCfg* task = findTask(tier, entry.level)) task->rwedTotal = entry.childTotal;
    }
    for (InviteTaskCfg& task : tier.taskCfgs) task.status = statusOf(task, tier.childTotal);
  }
}

bool ShareManager::requestSetParentCode(const std::string& inviteCode) {
  return request<InviteReport>("AcceptInvite", {{"invite_code", inviteCode}},
                               &ShareManager::responseSetParentCode);
}

void ShareManager::responseSetParentCode(const Reply<InviteReport>& reply) {
  switch (reply.code) {
    case NetCode::OK: takeInfo(*reply.data); break;
    case kAlreadyInvited: app->addToast("您已经被人邀请过了"); break;
    case kTooLate: app->addToast("您进入游戏的时间已超过48小时"); break;
    case kBadCode: app->addToast("邀请码解析错误"); break;
    case kOwnInvitee: app->addToast("对方是您邀请的人"); break;
    default: toastRefusal("邀请码处理错误(code={})", reply.code);
  }
  sendMsg(kResponseSetParentCode, {reply.code});
}

bool ShareManager::requestRecInviteAchieve(int level, int childTotal) {
  if (isInFlight("RcInviteTaskReward")) return false;
  return request<InviteReward>("RcInviteTaskReward", {{"level", level}, {"child_total", childTotal}},
                               &ShareManager::responseRecInviteAchieve, LevelTotal{level, childTotal});
}

void ShareManager::responseRecInviteAchieve(const Reply<InviteReward>& reply, LevelTotal claim) {
  switch (reply.code) {
    case NetCode::OK:
      gMgr->getUserManager().updUserProperty({.amount = reply.data->amount});
      markClaimed(claim);
      break;
    case kAlreadyClaimed: app->addToast("该奖励已经领取"); break;
    case kNotReached: app->addToast("当前任务条件未达成"); break;
    default: toastRefusal("邀请任务奖励领取失败(code={})", reply.code);
  }
  sendMsg(kResponseRecInviteAchieve, reply);
}

void ShareManager::markClaimed(LevelTotal claim) {
  const auto tier = std::ranges::find(tiers_, claim.childTotal, &InviteTaskData::childTotal);
  if (InviteTaskCfg* task = tier == tiers_.end() ? nullptr : findTask(*tier, claim.level)) {
    task->status = InviteTaskStatus::kClaimed;
    task->rwedTotal = claim.childTotal;
  }
}

bool ShareManager::requestGetFriends(int idx) {
  if (isInFlight("FetchInviteChildList")) return false;
  if (idx == 1) {
    firstPageTime_ = XKTime::GetCurrentTime();
    friends_.reset();
  }
  return request<FriendPage>("FetchInviteChildList", {{"idx", idx}}, &ShareManager::responseGetFriends);
}

void ShareManager::responseGetFriends(const Reply<FriendPage>& reply) {
  if (reply.ok()) {
    if (!friends_) friends_.emplace();
    friends_->append(reply.data->children);
  } else {
    toastRefusal("好友数据获取失败(code={})", reply.code);
  }
  sendMsg(kResponseGetFriends, {reply.code});
}

void ShareManager::requestShareLink(const std::string& inviteCode) {
  gHttpClient->sendSdkShareServer(shareLinkForm(inviteCode), responseShareLink);
}

}  // namespace sg
