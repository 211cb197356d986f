#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/game/GunData.h"
#include "common/Settings.h"
#include "engine/base/Json.h"

namespace sg {

/// A board as a player sees it: the level on each seat that holds a gun or a box. Red boxes show no level.
using SeatLevels = std::map<int, int>;

/// The board's save, as the game's own reader takes it.
struct SavedBoard {
  std::vector<GunData> guns;
  int64_t lastGunId = 0;

  SeatLevels seatLevels() const;
  /// A doubled seat or id, a seat off the board, a gun of no level.
  std::vector<std::string> faults() const;
};

/// What the built-in server keeps of the player's money.
struct ServerBalances {
  int64_t amount = 0;
  int64_t diamond = 0;
  /// All the fen ever paid; it never falls.
  int64_t received = 0;
};

/// Reads a data folder as a stopped game and its built-in server left it, with their own readers.
class DataFolderCheck {
 public:
  DataFolderCheck(std::filesystem::path dataFolder, Settings settings);

  /// Each save file of the game that does not decode, with its name and the reader's code.
  std::vector<std::string> unreadableSaves() const;
  /// A save's table; nothing when it is absent or damaged.
  std::optional<Json> save(const std::string& name) const;
  std::optional<SavedBoard> board() const;

  /// Opens the accounts as the server does, checks the file's integrity and reads the one player's record.
  /// Nothing before the first login; throws `std::runtime_error` when the file or the record is unsound.
  std::optional<ServerBalances> serverBalances() const;

  /// The installed hot update's version, checked file by file against its list; 0 for none. Throws
  /// `std::runtime_error` when a listed file is missing or differs.
  int64_t installedHotUpdate() const;

  const std::filesystem::path& gameFolder() const { return game_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path game_;
  Settings settings_;
};

/// The board on the screen, from the driver's `tree`.
SeatLevels seatLevelsOnScreen(const Json& tree);

/// The text of the balance at the top of the home screen, from the driver's `tree`; empty when it is not
/// there.
std::string balanceOnScreen(const Json& tree);

}  // namespace sg
