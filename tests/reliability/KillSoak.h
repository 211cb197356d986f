#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "reliability/DataFolderCheck.h"

namespace sg {

class DrivenGame;

/// Offers a hot update from the built-in server of a data folder whose game is not running, as the next
/// start will see it. `now` is the server's time.
void publishHotUpdate(const std::filesystem::path& dataFolder, const Settings& settings, double now,
                      int64_t version, const std::map<std::string, std::string>& files);
/// Its files: the version in `res/soak/version.txt`, and so many parts of random bytes.
std::map<std::string, std::string> hotUpdateFiles(int64_t version, int parts, Random& random);

struct SoakOptions {
  /// Holds the data folder and the game's standard error.
  std::filesystem::path folder;
  int kills = 6;
  uint64_t seed = 1;
  /// A run that is not killed in its launch plays for up to so many real seconds.
  double longestLife = 2.5;
  /// A newer hot update is published before every so many starts.
  int hotUpdateEvery = 4;
  /// Where the game's clock begins: 2026-03-02, ten in the morning at UTC+8.
  int64_t startTime = 1772416800;
};

struct SoakReport {
  int kills = 0;
  /// Of them, before the home screen showed: in the launch, a hot update among it.
  int killsBeforeHome = 0;
  int moves = 0;
  int checkpoints = 0;
  int hotUpdatesPublished = 0;
  /// Starts that found the latest hot update installed.
  int hotUpdatesInstalled = 0;
  /// What the server had paid by the end, in fen.
  int64_t fenReceived = 0;
  double seconds = 0;
  std::vector<std::string> failures;
};

/// Plays the real game in a process of its own on one data folder, kills it with SIGKILL at random moments,
/// starts it again, and checks what it left behind: every save reads, the board is sound, nothing older than
/// the last settled move comes back and nothing up to it is lost, the server's money adds up, and an
/// installed hot update is whole.
///
/// After every move the game is given a moment to settle, and then its save must show what its screen
/// shows. That board is the checkpoint: after a kill the save may hold it, or it changed by the one move that
/// the kill cut short.
class KillSoak {
 public:
  explicit KillSoak(SoakOptions options);
  SoakReport run();

 private:
  struct Move {
    std::vector<std::string> commands;
    /// The seats that a drag touches.
    std::vector<int> seats;
    /// How many guns it may take off the board: two for a merge.
    int consumes = 0;
  };

  void live(int life);
  /// Makes moves until the game is killed.
  void play(int life);
  /// False once the game has been killed.
  bool ask(const std::string& command, std::optional<std::string>* answer = nullptr);
  bool checkHome(int life);
  bool checkpoint(int life);
  void checkAfterKill(int life);
  void publishHotUpdate();
  Move pickMove();
  void fail(int life, const std::string& what);

  SoakOptions options_;
  std::filesystem::path dataFolder_;
  std::filesystem::path errorFile_;
  Settings settings_;
  DataFolderCheck check_;
  Random random_;
  SoakReport report_;

  DrivenGame* game_ = nullptr;
  std::chrono::steady_clock::time_point deadline_;
  /// The game's clock never goes back between starts: every command counts for as long as it may last.
  double gameTime_;
  /// How long the last start took to reach the home screen, in real seconds.
  double launchTime_ = 0.5;

  SeatLevels onScreen_;
  /// What the save held at the last checkpoint, or at the last kill when there was none since.
  std::optional<SavedBoard> settled_;
  /// What the kill may have cut short since the checkpoint.
  Move inFlight_;
  int64_t received_ = 0;
  /// The server's balance at the last kill, in fen.
  std::optional<int64_t> balance_;
  int64_t published_ = 0;
};

}  // namespace sg
