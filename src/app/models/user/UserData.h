#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Json.h"

namespace sg {

/// The player's record. Gold belongs to the device; diamonds and `amount` belong to the server, and only
/// its replies change them. The defaults are those of a device that has never logged in.
struct UserData {
  int64_t pid = 1;
  std::string name = "神枪手";
  int headId = 1;
  /// The highest gun level reached.
  int level = 1;
  double gold = 20000;
  int64_t diamond = 0;
  /// The red-packet balance, in fen.
  int64_t amount = 1000;
  /// Picks the rows of the tables that have a `group_tag`.
  std::string groupTag = "a";
  /// 1 once the once-only cash-out has been used.
  int onceOpt = 0;
  std::optional<int64_t> regTp = 0;
  std::optional<int64_t> logoutTp;
  std::optional<int> loginDay;
  int signTotal = 0;
  int adTotal = 0;
  /// All the fen ever received.
  std::optional<int64_t> rdTotal;
  /// 1 once the new player's red packet has been taken.
  std::optional<int> newRdGotFlag;

  static UserData fromJson(JsonView json);
  Json toJson() const;
  bool operator==(const UserData&) const = default;
};

/// New values for the record; the absent ones stay as they are. Balances are totals, never changes.
struct UserProperties {
  std::optional<double> gold{};
  std::optional<int64_t> amount{};
  std::optional<int64_t> diamond{};
  std::optional<int> signTotal{};
  std::optional<int> adTotal{};
  std::optional<int> level{};
  std::optional<int64_t> rdTotal{};

  /// Reads a reply's `gold`, `amount`, `diamond`, `sign_total`, `ad_total` and `level`.
  static UserProperties fromJson(JsonView json);
};

/// The `player` part of "FetchData".
struct PlayerPart {
  int64_t pid = 0;
  std::string name;
  int headId = 1;
  int level = 1;
  int64_t amount = 0;
  int64_t diamond = 0;
  std::string groupTag;
  std::optional<std::string> phone;
  std::optional<int64_t> regTp;
  int64_t logoutTp = 0;
  std::optional<int> loginDayTotal;
  int adTotal = 0;
  int64_t addAmountTotal = 0;
  std::optional<int> newAmountFlag;
  std::string idCard;
  int signTotal = 0;

  static PlayerPart fromJson(JsonView json);
};

struct AlipayData {
  std::string account;
  std::string name;
};

}  // namespace sg
