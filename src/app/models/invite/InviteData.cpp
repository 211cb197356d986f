#include "app/models/invite/InviteData.h"

#include <algorithm>

namespace sg {

const InviteTaskCfg& InviteTaskData::currentTask() const {
  const auto open = std::ranges::find_if(
      taskCfgs, [](const InviteTaskCfg& task) { return task.status != InviteTaskStatus::kClaimed; });
  return open == taskCfgs.end() ? taskCfgs.back() : *open;
}

LevelTotal LevelTotal::fromJson(JsonView json) {
  return {.level = json["level"].get(0), .childTotal = json["child_total"].get(0)};
}

InviteReport InviteReport::fromJson(JsonView json) {
  return {.code = json["code"].as<std::string>(),
          .parentPid = json["parent_pid"].as<int64_t>(),
          .totalList = json["total_list"].get<std::vector<LevelTotal>>(),
          .rewarded = json["rc_task_rws"].get<std::vector<LevelTotal>>()};
}

std::optional<InviteTotals> InviteTotals::fromJson(JsonView json) {
  if (!json["total_list"].isList() || !json["rc_task_rws"].isList()) return std::nullopt;
  return InviteTotals{InviteReport::fromJson(json)};
}

InviteChild InviteChild::fromJson(JsonView json) {
  return {.idx = json["idx"].get(0),
          .name = json["name"].text(),
          .inviteTp = json["invite_tp"].get<int64_t>(),
          .loginTp = json["login_tp"].get<int64_t>(),
          .level = json["level"].get(1)};
}

void FriendDatas::append(std::vector<InviteChild> page) {
  std::ranges::sort(page, {}, &InviteChild::idx);
  datas.insert(datas.end(), page.begin(), page.end());
  if (!page.empty()) endIdx = page.back().idx;
  hasMore = page.size() >= kPageSize;
}

}  // namespace sg
