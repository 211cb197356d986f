#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace sg::server {

class Call;

struct Invitee {
  int64_t pid = 0;
  int64_t inviteTp = 0;

  void fields(auto field) {
    field("pid", pid);
    field("invite_tp", inviteTp);
  }
};

/// Who invited the player, and whom the player has invited.
struct InviteState {
  static constexpr std::string_view kName = "invite";

  /// 0 without an inviter, as the replies have it.
  int64_t parentPid = 0;
  /// In the order in which they accepted.
  std::vector<Invitee> children;
  /// For each level, the largest number of invitees that has been paid for.
  std::map<int, int> rewarded;

  void fields(auto field) {
    field("parent_pid", parentPid);
    field("children", children);
    field("rewarded", rewarded);
  }
};

/// For each level that any invitee has reached, how many have.
std::map<int, int> countInviteesByLevel(Call& call);

}  // namespace sg::server
