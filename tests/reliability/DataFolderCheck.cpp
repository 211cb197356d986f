/*
 * Reads the files that a stopped game and its server leave in a data folder, and turns the
 * driver's `tree` answers into the same shapes, so that disk and screen can be compared. Game
 * saves go through `save`, which gives `board` its table; accounts and hot updates have readers of
 * their own. A save that is absent or damaged comes back as nothing, while unsound accounts or
 * update files throw `std::runtime_error`. Results are not cached: each call reads the disk again.
 */
#include "reliability/DataFolderCheck.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/FileList.h"
#include "common/store/GameState.h"
#include "engine/base/Crypto.h"
#include "engine/base/FileIo.h"
#include "launch/models/viduva/ViduvaVersion.h"
#include "server/store/Database.h"
#include "server/store/Player.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

constexpr int kSeatCount = 16;
constexpr char kBoardSave[] = "gun_pdenv.data";
constexpr char kAccounts[] = "server/accounts-pdenv.db";

bool isSave(const fs::path& file) {
  return file.extension() == ".data";
}

/// Visits every node of a `tree` answer.
template <class Visit>
void walk(JsonView node, const Visit& visit) {
  visit(node);
  // Parents come before their children, in the order of the tree, which decides whose value stays
  // when a visitor overwrites one.
  for (const JsonView child : node["children"].items()) walk(child, visit);
}

}  // namespace

SeatLevels SavedBoard::seatLevels() const {
  SeatLevels levels;
  for (const GunData& gun : guns) {
    // Seats with a red box are left out, just as `seatLevelsOnScreen` leaves out a gun without a
    // `labLevel`.
    if (!gun.isRedBox()) levels[gun.seatId] = gun.level;
  }
  return levels;
}

std::vector<std::string> SavedBoard::faults() const {
  std::vector<std::string> faults;
  std::set<int> seats;
  std::set<int64_t> ids;
  for (const GunData& gun : guns) {
    if (gun.seatId < 1 || gun.seatId > kSeatCount)
      faults.push_back(fmt::format("gun {} is off the board", gun.id));
    // `insert` answers false in `second` when the value was there already, so of three guns on one
    // seat the second and third are reported.
    if (!seats.insert(gun.seatId).second) faults.push_back(fmt::format("seat {} holds two guns", gun.seatId));
    if (!ids.insert(gun.id).second) faults.push_back(fmt::format("gun {} is there twice", gun.id));
    if (gun.level < 1) faults.push_back(fmt::format("gun {} has level {}", gun.id, gun.level));
  }
  return faults;
}

DataFolderCheck::DataFolderCheck(fs::path dataFolder, Settings settings)
    : folder_(std::move(dataFolder)), game_(folder_ / "game"), settings_(std::move(settings)) {}

std::vector<std::string> DataFolderCheck::unreadableSaves() const {
  std::vector<std::string> unreadable;
  std::error_code error;
  // With an `error_code`, a folder that can't be opened gives an empty walk instead of an
  // exception; the check after the loop reports it.
  for (const auto& entry : fs::recursive_directory_iterator(game_, error)) {
    if (!entry.is_regular_file() || !isSave(entry.path())) continue;
    Json table;
    const auto result =
        GameState({.path = entry.path(), .cipherKey = settings_.saveKey, .secretKey = settings_.saveSecret})
            .load(table);
    if (result != GameState::LoadResult::OK) {
      unreadable.push_back(
          fmt::format("{} ({})", fs::relative(entry.path(), game_).string(), static_cast<int>(result)));
    }
  }
  if (error) unreadable.push_back("the folder can't be listed: " + error.message());
  return unreadable;
}

std::optional<Json> DataFolderCheck::save(const std::string& name) const {
  Json table;
  const GameState state(
      {.path = game_ / name, .cipherKey = settings_.saveKey, .secretKey = settings_.saveSecret});
  if (!pathExists(state.getGameStatePath()) || state.load(table) != GameState::LoadResult::OK)
    return std::nullopt;
  return table;
}

std::optional<SavedBoard> DataFolderCheck::board() const {
  const auto table = save(kBoardSave);
  if (!table) return std::nullopt;
  const JsonView view(*table);
  SavedBoard board{.guns = view["kGunDatas"].get<std::vector<GunData>>({}),
                   .lastGunId = view["kLastGunId"].get<int64_t>(0)};
  // As the game reads it: a gun restored from elsewhere may be newer than the id last stored.
  for (const GunData& gun : board.guns) board.lastGunId = std::max(board.lastGunId, gun.id);
  return board;
}

std::optional<ServerBalances> DataFolderCheck::serverBalances() const {
  const fs::path file = folder_ / kAccounts;
  if (!pathExists(file)) return std::nullopt;
  server::Database accounts(file);
  // SQLite answers a single `ok` for a sound file; anything else, no answer included, is thrown.
  if (const auto verdict = accounts.run("PRAGMA integrity_check"); verdict != "ok") {
    throw std::runtime_error("the accounts fail their integrity check: " + verdict.value_or("no answer"));
  }
  const auto players = accounts.runForNumber("SELECT COUNT(*) FROM players WHERE record IS NOT NULL");
  if (players.value_or(0) == 0) return std::nullopt;
  // A missing count has already returned above as 0, so `*players` holds a value here.
  if (players != 1) throw std::runtime_error(fmt::format("the built-in server holds {} players", *players));

  const std::string text = accounts.run("SELECT record FROM players WHERE record IS NOT NULL").value_or("");
  // Checked before `fromText`, so that a broken record is reported with its text and not read as a
  // player.
  if (!parseJson(text).is_object()) throw std::runtime_error("the player's record is not an object: " + text);
  const server::Player player = server::Player::fromText(text);
  return ServerBalances{
      .amount = player.amount, .diamond = player.diamond, .received = player.addAmountTotal};
}

int64_t DataFolderCheck::installedHotUpdate() const {
  const fs::path root = game_ / "viduva";
  const auto version = launch::ViduvaVersion::read(root / launch::kViduvaInfoName);
  if (!version) return 0;
  const auto list = FileList::parse(readFile(root / launch::kFlistTextName).value_or(""));
  if (!list)
    throw std::runtime_error(fmt::format("hot update {} has no list that reads", version->resVersion));
  for (const FileEntry& entry : list->files) {
    const auto bytes = readFile(root / entry.file);
    // A file that the update left out comes from the package, unchanged.
    if (!bytes && !pathExists(root / entry.file)) continue;
    // A path that exists but can't be read counts as differing, unlike an absent one, which was
    // skipped above.
    if (!bytes || md5(*bytes) != entry.md5) {
      throw std::runtime_error(fmt::format("hot update {} holds {}, which is not what its list says",
                                           version->resVersion, entry.file));
    }
  }
  return version->resVersion;
}

SeatLevels seatLevelsOnScreen(const Json& tree) {
  SeatLevels levels;
  walk(JsonView(tree), [&](JsonView node) {
    const std::string name = node["name"].text();
    if (node["class"].text() != "GunNode" || !name.starts_with("seat")) return;
    // `seat12` gives 12. A `GunNode` named `seat` without a number after it would make `stoi`
    // throw.
    const int seatId = std::stoi(name.substr(4));
    // The inner walk stays within this gun, so a `labLevel` elsewhere in the tree is not taken for
    // it.
    walk(node, [&](JsonView part) {
      if (part["name"].text() == "labLevel") levels[seatId] = std::stoi(part["text"].text());
    });
  });
  return levels;
}

std::string balanceOnScreen(const Json& tree) {
  std::string balance;
  walk(JsonView(tree), [&](JsonView node) {
    // If several nodes have this name, the last one visited wins.
    if (node["name"].text() == "labValue") balance = node["text"].text();
  });
  return balance;
}

}  // namespace sg
