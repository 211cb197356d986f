#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"

namespace sg {

/// How long a change waits for further changes before it is written, in seconds.
inline constexpr double kSaveDelay = 0.1;

struct GameStateOptions {
  std::filesystem::path path;
  std::string cipherKey;
  /// Goes into the hash. Without one the file has neither sign nor hash.
  std::string secretKey;
  std::string sign = "xk_sign";
  /// False where the platform keeps its files in clear, as the Windows desktop does.
  bool isEnciphered = true;
  /// The owner's log for the store's own lines; without one it writes none.
  void (*log)(std::string_view line) = nullptr;
};

/// One saved-state file: a JSON table, hashed with a secret, signed and enciphered. A save replaces the file
/// atomically, and one that is still waiting is written when the object ends.
class GameState {
 public:
  enum class LoadResult {
    OK = 0,
    ERROR_INVALID_FILE_CONTENTS = -1,
    ERROR_HASH_MISS_MATCH = -2,
    ERROR_STATE_FILE_NOT_FOUND = -3,
    /// A sound signed file whose contents are no table: refused by its own line alone, without a code.
    NO_TABLE = 1,
  };

  explicit GameState(GameStateOptions options);
  ~GameState();

  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  /// Leaves `table` alone unless the file is sound.
  LoadResult load(Json& table) const;
  /// False when nothing was written.
  bool save(const Json& table) const;
  /// Saves what `table` answers once the delay has passed. Ignored while another save is waiting.
  void delaySave(std::function<Json()> table, double seconds = kSaveDelay);

  /// Writes the waiting save, or the last one if it failed, now.
  void flush();
  /// Flushes every open file: the game is about to end, or may be ended without notice.
  static void flushAll();
  /// Every open file forgets the save that waits for it, so that nothing writes a removed file back.
  static void dropAllWaiting();

  const std::filesystem::path& getGameStatePath() const { return options_.path; }

 private:
  void log(std::string_view line) const;
  std::string encode(const Json& table) const;
  LoadResult decode(std::string_view text, Json& table) const;

  GameStateOptions options_;
  std::function<Json()> unsavedTable_;
  Timer delayHandle_;

  static inline GameState* firstOpen_ = nullptr;
  GameState* nextOpen_;
};

}  // namespace sg
