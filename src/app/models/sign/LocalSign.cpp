/*
 * Draws a wheel sector by weight and keeps the streak of sign days with their states.
 * `getSignInfo` brings the record up to a given time and adds the due day, `signDrawSuccess` turns
 * that day to signed, and `claim` marks its reward as taken. Call `getSignInfo` before
 * `signDrawSuccess`, because only the former ends a broken streak. The caller supplies the time,
 * the register day and the ticket.
 */
#include "app/models/sign/LocalSign.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/utils/XKTime.h"

namespace sg {
namespace {

/// The record lists this many days, and then begins a new page.
constexpr int kDaysInRecord = 5;

}  // namespace

SignDrawRow SignDrawRow::fromJson(JsonView json) {
  const int id = json["id"].get(0);
  // Guards the lookup below: id 1 reads entry 0, and an id off the wheel gets angle 0 instead of
  // an index outside the table.
  const bool onWheel = id >= 1 && id <= static_cast<int>(kSignSectorAngles.size());
  return {.id = id,
          .fWeight = json["fWeight"].get(0),
          .cWeight = json["cWeight"].get(0),
          .item = json["item"].get<RewardItem>(),
          .angle = onWheel ? kSignSectorAngles[static_cast<size_t>(id - 1)] : 0};
}

SignDayReward SignDayReward::fromJson(JsonView json) {
  return {.day = json["day"].get(0), .reward = json["reward"].get(0.0)};
}

std::string_view signDrawTable(char group) {
  switch (group) {
    case 'o': return "SignDrawConfigO";
    case 'p': return "SignDrawConfigP";
    case 'q': return "SignDrawConfigQ";
    case 'r': return "SignDrawConfigR";
    case 's': return "SignDrawConfigS";
    case 'b': return "SignDrawConfigB";
    case 'c': return "SignDrawConfigC";
    default: return "SignDrawConfig";
  }
}

LocalSign::LocalSign(std::vector<SignDrawRow> rows, std::vector<SignDayReward> days)
    : rows_(std::move(rows)), days_(std::move(days)) {
  // `getSignAward` takes the last row as the highest day, which needs this order.
  std::ranges::sort(days_, {}, &SignDayReward::day);
}

namespace {

int weightOf(const SignDrawRow& row, int64_t registerDay) {
  // Register day 3 still uses `fWeight`, day 4 `cWeight`. A negative weight counts as 0, so it
  // can't shrink the total.
  return std::max(0, registerDay <= LocalSign::kFirstWeightDays ? row.fWeight : row.cWeight);
}

}  // namespace

int LocalSign::totalWeight(int64_t registerDay) const {
  int total = 0;
  for (const SignDrawRow& row : rows_) total += weightOf(row, registerDay);
  return total;
}

SignDraw LocalSign::getDrawResult(int64_t registerDay, int ticket) const {
  for (const SignDrawRow& row : rows_) {
    const int weight = weightOf(row, registerDay);
    // Each sector takes as many tickets as its weight. With weights 10, 0 and 30, ticket 10 leaves
    // 0 after the first sector, passes the weightless second and lands on the third.
    if (ticket < weight) return {.pos = row.id, .items = {row.item}};
    ticket -= weight;
  }
  // A ticket past the end, or a wheel without weights, lands on the last sector with any.
  const auto last = std::ranges::find_if(
      rows_.rbegin(), rows_.rend(), [&](const SignDrawRow& row) { return weightOf(row, registerDay) > 0; });
  if (last != rows_.rend()) return {.pos = last->id, .items = {last->item}};
  // Without rows there is no `back()` to read, so the draw is empty with `pos` 0.
  if (rows_.empty()) return {};
  return {.pos = rows_.back().id, .items = {rows_.back().item}};
}

const SignInfo& LocalSign::getSignInfo(int64_t now, bool todayDrawn) {
  // A gap of more than one day resets the count and the states; `lstTime` alone is carried over.
  if (XKTime::getDeltaDay(now, info_.lstTime) > 1) info_ = {.lstTime = info_.lstTime};
  if (!todayDrawn) {
    const int day = info_.totalTimes + 1;
    // A page that starts at day 1 lasts to day 5; at day 6, 1 + 5 <= 6 clears it and day 6 begins
    // the next.
    if (!info_.gotStates.empty() && info_.gotStates.front().day + kDaysInRecord <= day)
      info_.gotStates.clear();
    // An existing state is kept, so repeated calls don't set the day back to due.
    if (!getSignState(day)) setSignState(day, kDue);
  }
  return info_;
}

void LocalSign::setSignState(int day, int state) {
  auto& states = info_.gotStates;
  if (const auto found = std::ranges::find(states, day, &SignInfo::DayState::day); found != states.end()) {
    found->state = state;
  } else {
    states.push_back({.day = day, .state = state});
  }
}

std::optional<int> LocalSign::getSignState(int day) const {
  const auto& states = info_.gotStates;
  const auto found = std::ranges::find(states, day, &SignInfo::DayState::day);
  if (found == states.end()) return std::nullopt;
  return found->state;
}

void LocalSign::signDrawSuccess(int64_t now, int signDay) {
  // Counted up first, since the new total is the number of the day being signed, the one
  // `getSignInfo` listed as due.
  info_.totalTimes += 1;
  info_.lstTime = now;
  rdSignDay_ = signDay;
  setSignState(info_.totalTimes, kSigned);
}

double LocalSign::getSignAward(int day, bool rdOpen) const {
  if (!rdOpen || days_.empty()) return 0;
  const int lastDay = days_.back().day;
  // With a table up to day 7, day 9 pays as day 7. A day missing within the table pays 0.
  const int wanted = std::min(day, lastDay);
  const auto found = std::ranges::find(days_, wanted, &SignDayReward::day);
  return found == days_.end() ? 0 : found->reward;
}

SignClaim LocalSign::claim(std::optional<int> day) {
  if (!day || *day <= 0) return SignClaim::kBadDay;
  if (getSignState(*day) == kRewardClaimed) return SignClaim::kAlreadyClaimed;
  setSignState(*day, kRewardClaimed);
  return SignClaim::kClaimed;
}

int LocalSign::getSignUnreadNum(bool rdOpen, bool todayDrawn) const {
  // Two signed days and an open draw make 3 with red packets off, but 1 with them on.
  const auto open = rdOpen ? 0 : std::ranges::count(info_.gotStates, kSigned, &SignInfo::DayState::state);
  return static_cast<int>(open) + (todayDrawn ? 0 : 1);
}

Json LocalSign::toJson() const {
  Json states = Json::array();
  for (const auto& [day, state] : info_.gotStates) states.push_back({{"day", day}, {"state", state}});
  return {{"lstTime", info_.lstTime},
          {"totalTimes", info_.totalTimes},
          {"gotStates", std::move(states)},
          {"rdSignDay", rdSignDay_}};
}

void LocalSign::readJson(JsonView json) {
  // The stored states are appended below, so the old ones must go first.
  clear();
  info_.lstTime = json["lstTime"].get<int64_t>();
  info_.totalTimes = json["totalTimes"].get(0);
  for (const JsonView state : json["gotStates"].items()) {
    info_.gotStates.push_back({.day = state["day"].get(0), .state = state["state"].get(0)});
  }
  rdSignDay_ = json["rdSignDay"].get(0);
}

void LocalSign::clear() {
  info_ = {};
  rdSignDay_ = 0;
}

}  // namespace sg
