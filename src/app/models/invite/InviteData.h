#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace sg {

enum class InviteTaskStatus { kRunning = 0, kClaimable = 1, kClaimed = 2 };

/// One invite task: a reward for the tier's number of invitees at a level.
struct InviteTaskCfg {
  int level = 0;
  /// In fen.
  int64_t amount = 0;
  /// How many invitees have reached the level.
  int taskTotal = 0;
  /// The largest number of invitees that has been paid for at this level.
  int rwedTotal = 0;
  /// Absent until the server has spoken.
  std::optional<InviteTaskStatus> status{};
};

/// A tier: all the tasks that need the same number of invitees. It has at least one.
struct InviteTaskData {
  int childTotal = 0;
  std::vector<InviteTaskCfg> taskCfgs;

  /// The first task that is not claimed yet, or else the last.
  const InviteTaskCfg& currentTask() const;
};

struct InviteInfoData {
  /// The player's own code.
  std::string code;
  /// The inviter.
  std::optional<int64_t> parentPid;
};

/// So many invitees at a level.
struct LevelTotal {
  int level = 0;
  int childTotal = 0;

  static LevelTotal fromJson(JsonView json);
};

/// What the server says of the player's invitations. Each reply carries some of it.
struct InviteReport {
  std::optional<std::string> code;
  std::optional<int64_t> parentPid;
  std::vector<LevelTotal> totalList;
  std::vector<LevelTotal> rewarded;

  static InviteReport fromJson(JsonView json);
};

/// The reply of a fetch of the totals, which carries both lists.
struct InviteTotals : InviteReport {
  static std::optional<InviteTotals> fromJson(JsonView json);
};

struct InviteChild {
  /// The place in the server's list, from 1.
  int idx = 0;
  std::string name;
  int64_t inviteTp = 0;
  int64_t loginTp = 0;
  int level = 1;

  static InviteChild fromJson(JsonView json);
};

/// The pages of invitees received so far.
struct FriendDatas {
  static constexpr size_t kPageSize = 10;

  std::vector<InviteChild> datas;
  int endIdx = 0;
  bool hasMore = true;

  void append(std::vector<InviteChild> page);
};

}  // namespace sg
