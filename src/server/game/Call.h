#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "server/Context.h"
#include "server/store/Player.h"
#include "server/store/Stored.h"

namespace sg::server {

class Accounts;

/// One request, with everything that its handler may need. What the handler changes in any player is saved in
/// one transaction before the reply goes out, or not at all.
class Call {
 public:
  Call(const Context& context, Accounts& accounts, Player player, JsonView data);

  /// A field of the request. It comes from outside: check it.
  JsonView operator[](std::string_view field) const { return data_[field]; }

  /// The session's own player.
  Player& player() { return players_.at(pid_); }
  template <Stored State>
  State& state() {
    return player().state<State>();
  }
  /// Any player of this server path; null when there is none.
  Player* findPlayer(int64_t pid);
  bool isNameTaken(std::string_view name) const;

  /// The same throughout the request.
  int64_t now() const { return now_; }
  /// The number of the day, which turns at midnight UTC+8.
  int64_t today() const;
  /// False for a server that players other than its owner may reach.
  bool isEmbedded() const { return context_.isEmbedded; }

  /// The rows of a game table. Where rows have a `group_tag`: those of the player's group, or else of "a".
  template <Stored Row>
  std::vector<Row> rows(std::string_view table) {
    std::vector<Row> result;
    for (const JsonView row : rowsOfGroup(table)) readFields(row, result.emplace_back());
    return result;
  }
  /// The rows of one group alone, in the table's order.
  template <Stored Row>
  std::vector<Row> rowsOfTag(std::string_view table, std::string_view groupTag) {
    std::vector<Row> result;
    for (const JsonView row : rowsTagged(table, groupTag)) readFields(row, result.emplace_back());
    return result;
  }
  /// The first of those rows whose `column` holds `value`.
  template <Stored Row>
  std::optional<Row> findRow(std::string_view table, std::string_view column, int64_t value) {
    std::optional<Row> result;
    readFields(findRowOfGroup(table, column, value), result);
    return result;
  }
  /// An entry of a row of the table "setting".
  int64_t setting(std::string_view id, std::string_view key, int64_t fallback = 0) const;

  Random& random() { return context_.random; }
  /// One of `choices`, drawn by weight; null when none has any.
  template <class Choice, class Weight>
  const Choice* draw(const std::vector<Choice>& choices, Weight weight) {
    std::vector<double> weights;
    weights.reserve(choices.size());
    for (const Choice& choice : choices) weights.push_back(static_cast<double>(std::invoke(weight, choice)));
    const auto index = random().weighted(weights);
    return index ? &choices[*index] : nullptr;
  }

 private:
  friend class Realm;

  bool isOverdrawn() const;
  void savePlayers();
  std::vector<JsonView> rowsOfGroup(std::string_view table);
  std::vector<JsonView> rowsTagged(std::string_view table, std::string_view groupTag);
  JsonView findRowOfGroup(std::string_view table, std::string_view column, int64_t value);

  const Context& context_;
  Accounts& accounts_;
  JsonView data_;
  int64_t pid_;
  int64_t now_;
  std::map<int64_t, Player> players_;
};

}  // namespace sg::server
