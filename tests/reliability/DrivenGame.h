#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace sg {

/// The driver as a process of its own, which can be killed at any moment as a phone kills a game: no
/// destructor, no flush, no goodbye. Its standard error goes to a file.
class DrivenGame {
 public:
  using Clock = std::chrono::steady_clock;

  /// `program` lies beside the test. Throws when it cannot be started.
  DrivenGame(const std::string& program, std::vector<std::string> arguments,
             const std::filesystem::path& errorFile);
  /// Kills it if it still runs.
  ~DrivenGame();

  DrivenGame(const DrivenGame&) = delete;
  DrivenGame& operator=(const DrivenGame&) = delete;

  /// Sends one command and waits for its answer. Nothing when the deadline passes first, or the game has
  /// ended.
  std::optional<std::string> ask(const std::string& command, Clock::time_point deadline);

  /// SIGKILL, and waits until it has gone.
  void kill();
  /// Whether it has ended, or closed its output, by itself before any kill.
  bool hasEnded();

 private:
  pid_t pid_ = 0;
  int input_ = -1;
  int output_ = -1;
  std::string pending_;
  bool isReaped_ = false;
  bool hasClosed_ = false;
};

}  // namespace sg
