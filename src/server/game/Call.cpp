/*
 * Gives a handler its view of one request: players, time and table rows. Players are loaded on
 * first use and kept in `players_`, where handlers change them in memory. `isOverdrawn` and
 * `savePlayers` then work on that whole set.
 */
#include "server/game/Call.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/GameCalendar.h"
#include "engine/base/Clock.h"
#include "server/params/Tables.h"
#include "server/store/Accounts.h"

namespace sg::server {

// `pid_` is read from `player` before the body moves it away. The clock is read once, so `now` and
// `today` agree.
Call::Call(const Context& context, Accounts& accounts, Player player, JsonView data)
    : context_(context), accounts_(accounts), data_(data), pid_(player.pid), now_(context.clock.now()) {
  players_.emplace(pid_, std::move(player));
}

Player* Call::findPlayer(int64_t pid) {
  if (!players_.contains(pid)) {
    auto loaded = accounts_.load(pid);
    if (!loaded) return nullptr;
    // A map's entries stay where they are, so pointers handed out earlier survive later loads.
    players_.emplace(pid, std::move(*loaded));
  }
  return &players_.at(pid);
}

bool Call::isNameTaken(std::string_view name) const {
  return accounts_.isNameTaken(name);
}

int64_t Call::today() const {
  return gameDay(now_);
}

int64_t Call::setting(std::string_view id, std::string_view key, int64_t fallback) const {
  for (const JsonView row : context_.tables.rows("setting")) {
    if (row["id"].text() == id) return JsonView(parseJson(row["value"].text()))[key].get(fallback);
  }
  return fallback;
}

bool Call::isOverdrawn() const {
  // Covers every player loaded, not just the session's own; a balance of exactly 0 passes.
  return std::ranges::any_of(
      players_, [](const auto& entry) { return entry.second.amount < 0 || entry.second.diamond < 0; });
}

void Call::savePlayers() {
  for (const auto& [pid, player] : players_) accounts_.save(player);
}

std::vector<JsonView> Call::rowsOfGroup(std::string_view table) {
  const auto tagged = [&](const std::string& tag) {
    auto rows = JsonView(context_.tables.rows(table)).items();
    // A row without a tag passes for any group. With rows tagged "a", "a" and "b", a player of
    // group "b" gets one row, and a player of group "c" finds none and gets the two of "a".
    std::erase_if(rows, [&](JsonView row) { return row["group_tag"].text(tag) != tag; });
    return rows;
  };
  const auto own = tagged(player().groupTag);
  return own.empty() ? tagged("a") : own;
}

std::vector<JsonView> Call::rowsTagged(std::string_view table, std::string_view groupTag) {
  auto rows = JsonView(context_.tables.rows(table)).items();
  std::erase_if(rows, [&](JsonView row) { return row["group_tag"].text() != groupTag; });
  return rows;
}

JsonView Call::findRowOfGroup(std::string_view table, std::string_view column, int64_t value) {
  for (const JsonView row : rowsOfGroup(table)) {
    if (row[column].as<int64_t>() == value) return row;
  }
  return {};
}

}  // namespace sg::server
