#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "engine/render/Image.h"

namespace sg {

struct GameOptions {
  std::filesystem::path dataFolder;
  /// Without one, and without one in the settings, the game runs a server of its own.
  std::optional<std::string> serverUrl;
  std::optional<std::filesystem::path> settingsFile;
  std::optional<PixelSize> windowSize;
};

struct DriverOptions {
  GameOptions game;
  uint64_t seed = 1;
  /// Where the virtual clock starts; by default at the real time.
  std::optional<int64_t> now;
  /// Plays the game as a build that is not for release: with the debug panel and the test keys.
  bool debug = false;
};

/// The program has nothing more to do: it has printed its help, its version or one line on a bad argument.
struct ExitCode {
  int value;
};

std::variant<GameOptions, ExitCode> parseGameCommandLine(int argc, const char* const* argv);
std::variant<DriverOptions, ExitCode> parseDriverCommandLine(int argc, const char* const* argv);

}  // namespace sg
