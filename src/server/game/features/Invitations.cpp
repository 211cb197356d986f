/*
 * Links a player to the inviter whose code he enters, and pays the inviter as his invitees climb.
 * A code contains the pid itself, so findOwnerOf reads it out and builds the code anew to check
 * it. acceptInvite writes both sides of the link, parentPid for the caller and children for the
 * inviter. Progress isn't stored: countInviteesByLevel works it out from the invitees' present
 * levels, and rewarded holds what has been paid against it.
 */
#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "server/game/Handlers.h"
#include "server/game/features/InviteState.h"

namespace sg::server {
namespace {

constexpr int kAlreadyInvited = 302;
constexpr int kTooLate = 303;
constexpr int kLevelTooHigh = 304;
constexpr int kBadCode = 305;
constexpr int kOwnCode = 306;
constexpr int kOwnInvitee = 309;
constexpr int kTooManyInvitees = 310;
constexpr int kAlreadyClaimed = 312;
constexpr int kNotReached = 313;

// Measured from registration: exactly 48 hours still passes, while level 20 is already too high.
constexpr int64_t kEntryWindow = 48 * 3600;
constexpr int kEntryLevelLimit = 20;
/// A level is the word of the invitee's device.
constexpr int kHighestLevel = 100;
constexpr size_t kMostInvitees = 200;
constexpr size_t kPageSize = 10;

struct InviteTaskRow {
  int childTotal = 0;
  int level = 0;
  int64_t amount = 0;

  void fields(auto field) {
    field("child_total", childTotal);
    field("level", level);
    field("amount", amount);
  }
};

/// Two letters and the pid. The letters follow from the pid, so that a mistyped digit names nobody.
std::string inviteCodeOf(int64_t pid) {
  // There are 23 letters, a prime that divides no change of a single digit, so one wrong digit
  // alters the first letter. Pid 1234 gives R (1234 % 23 = 15), then H (53 % 23 = 7): RH001234.
  constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXY";
  const auto letter = [&](int64_t number) { return kLetters[number % kLetters.size()]; };
  return fmt::format("{}{}{:06}", letter(pid), letter(pid / std::ssize(kLetters)), pid);
}

Player* findOwnerOf(Call& call, const std::string& inviteCode) {
  const auto digits = inviteCode.find_first_of("0123456789");
  const auto pid = digits == std::string::npos ? std::nullopt : parseInteger(inviteCode.substr(digits));
  // Comparing the whole rebuilt code rejects wrong letters and missing zeros: rh001234 finds pid
  // 1234, RH1234 finds nobody.
  return pid && inviteCodeOf(*pid) == toUpper(inviteCode) ? call.findPlayer(*pid) : nullptr;
}

Json levelList(const std::map<int, int>& totals) {
  Json list = Json::array();
  for (const auto& [level, total] : totals) list.push_back({{"level", level}, {"child_total", total}});
  return list;
}

Json inviteInfo(Call& call) {
  return {{"code", inviteCodeOf(call.player().pid)}, {"parent_pid", call.state<InviteState>().parentPid}};
}

Json taskData(Call& call) {
  return {{"total_list", levelList(countInviteesByLevel(call))},
          {"rc_task_rws", levelList(call.state<InviteState>().rewarded)}};
}

Answer fetchInviteData(Call& call) {
  Json data = inviteInfo(call);
  data.update(taskData(call));
  return data;
}

Answer acceptInvite(Call& call) {
  const Player& player = call.player();
  auto& own = call.state<InviteState>();
  if (own.parentPid != 0) return refuse(kAlreadyInvited);
  if (call.now() - player.regTp > kEntryWindow) return refuse(kTooLate);
  if (player.level >= kEntryLevelLimit) return refuse(kLevelTooHigh);

  Player* parent = findOwnerOf(call, call["invite_code"].text());
  if (!parent) return refuse(kBadCode);
  if (parent->pid == player.pid) return refuse(kOwnCode);
  auto& parents = parent->state<InviteState>();
  if (parents.parentPid == player.pid) return refuse(kOwnInvitee);
  if (parents.children.size() >= kMostInvitees) return refuse(kTooManyInvitees);

  // Both sides are written in one call, after the last check, so neither is left without its
  // counterpart.
  own.parentPid = parent->pid;
  parents.children.push_back({.pid = player.pid, .inviteTp = call.now()});
  return inviteInfo(call);
}

Answer rcInviteTaskReward(Call& call) {
  const int level = call["level"].get(0);
  const int childTotal = call["child_total"].get(0);
  auto tasks = call.rows<InviteTaskRow>("invite_task");
  std::erase_if(tasks, [level](const InviteTaskRow& task) { return task.level != level; });
  if (std::ranges::count(tasks, childTotal, &InviteTaskRow::childTotal) == 0) return refuse(code::kMalformed);

  // Starts at 0 for a level that was never paid, so a claim for 0 invitees ends at the next check.
  int& rewarded = call.state<InviteState>().rewarded[level];
  if (rewarded >= childTotal) return refuse(kAlreadyClaimed);
  if (countInviteesByLevel(call)[level] < childTotal) return refuse(kNotReached);

  // A claim closes the smaller tiers of its level too, so those that were skipped are paid with it.
  int64_t fen = 0;
  // With tiers 1, 3 and 5 paying 100, 200 and 300 fen, a first claim for 3 pays 300 and a later
  // one for 5 pays 300 more. The loop needs the old mark, so the mark moves after it.
  for (const InviteTaskRow& task : tasks) {
    if (task.childTotal > rewarded && task.childTotal <= childTotal) fen += task.amount;
  }
  rewarded = childTotal;
  call.player().addAmount(fen);
  return Json{{"amount", call.player().amount}, {"add_amount", fen}};
}

Answer fetchInviteChildList(Call& call) {
  const auto first = call["idx"].get<size_t>();
  if (first < 1) return refuse(code::kMalformed);

  const auto& children = call.state<InviteState>().children;
  Json page = Json::array();
  for (size_t idx = first; idx <= children.size() && page.size() < kPageSize; ++idx) {
    const Invitee& invitee = children[idx - 1];
    const Player* child = call.findPlayer(invitee.pid);
    // Someone who can't be found takes no place on the page, but idx still counts him: without
    // number 4, a page from 1 shows 1 to 3 and 5 to 11.
    if (!child) continue;
    page.push_back({{"idx", idx},
                    {"name", child->name},
                    {"invite_tp", invitee.inviteTp},
                    {"login_tp", child->loginTp},
                    {"level", child->level}});
  }
  return Json{{"child_list", page}};
}

}  // namespace

std::map<int, int> countInviteesByLevel(Call& call) {
  std::map<int, int> totals;
  for (const Invitee& invitee : call.state<InviteState>().children) {
    const Player* child = call.findPlayer(invitee.pid);
    if (!child) continue;
    // An invitee counts for each level up to his own: invitees at levels 3 and 5 give 2 for levels
    // 1 to 3, and 1 for levels 4 and 5. The cap bounds the loop, whatever level a device reports.
    for (int level = 1; level <= std::min(child->level, kHighestLevel); ++level) ++totals[level];
  }
  return totals;
}

void addInvitations(Handlers& handlers) {
  handlers.on("FetchInviteData", fetchInviteData);
  handlers.on("FetchInviteTaskData", taskData);
  handlers.on("AcceptInvite", acceptInvite);
  handlers.on("RcInviteTaskReward", rcInviteTaskReward);
  handlers.on("FetchInviteChildList", fetchInviteChildList);
}

}  // namespace sg::server
