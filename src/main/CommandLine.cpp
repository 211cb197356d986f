/*
 * Turns the arguments of the game and of the driver into options, or into an exit code when the
 * program should stop at once. Both programs take the game's options from addGameOptions and
 * finish in parse, where the library's exceptions become exit codes. The option callbacks write
 * straight into the options object, so it must outlive the parsing.
 */
#include "main/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "launch/configs/BootConfig.h"

namespace sg {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;
// Differs from the 1 that main returns when the game itself fails.
constexpr int kBadUsage = 2;

/// Empty when the environment names no home.
std::filesystem::path defaultDataFolder() {
  // A relative path is passed over, as the XDG standard asks, and HOME is tried next.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    return std::filesystem::path(data) / "sixteen-guns";
  }
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) / ".local/share/sixteen-guns" : "";
}

PixelSize parseSize(const std::string& text) {
  const auto sides = split(text, "x");
  const auto side = [&](size_t index) {
    // Anything but two parts, or a part that is no integer, ends as an empty value and so in the
    // same error. 800x600 passes; 800x100 fails, because 100 is below 160.
    const auto pixels = sides.size() == 2 ? parseInteger(sides[index]) : std::nullopt;
    if (!pixels || *pixels < kSmallestSide || *pixels > kLargestSide) {
      throw CLI::ValidationError(
          "--size", fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    // The range check comes first, so the cast can't lose anything.
    return static_cast<int>(*pixels);
  };
  return {side(0), side(1)};
}

void addGameOptions(CLI::App& program, GameOptions& options) {
  const auto option = [&](const char* name, const char* value, const char* help,
                          std::function<void(const std::string&)> take) {
    return program.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  // Must be set before the option is added: if the environment gives no folder, the option becomes
  // required.
  options.dataFolder = defaultDataFolder();
  option("--data-dir", "DIR", "Where progress is kept (default: sixteen-guns in the XDG data folder)",
         [&](const std::string& folder) { options.dataFolder = folder; })
      ->required(options.dataFolder.empty());
  option("--server", "URL", "Play on this server instead of the built-in one",
         [&](const std::string& url) { options.serverUrl = url; });
  option("--settings", "FILE", "A JSON file whose keys replace those of settings.json",
         [&](const std::string& file) { options.settingsFile = file; });
  option("--size", "WxH", "The window's size in pixels",
         [&](const std::string& size) { options.windowSize = parseSize(size); });
  program.set_version_flag("--version", fmt::format("{} {}", program.get_name(), launch::kAppVersion));
}

template <class Options>
std::variant<Options, ExitCode> parse(CLI::App& program, const Options& options, int argc,
                                      const char* const* argv) {
  try {
    program.parse(argc, argv);
    // Copied only after parsing, when the callbacks have filled the object this reference names.
    return options;
  } catch (const CLI::Success& request) {
    return ExitCode{program.exit(request)};
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (try --help)\n", program.get_name(), error.what());
    return ExitCode{kBadUsage};
  }
}

}  // namespace

std::variant<GameOptions, ExitCode> parseGameCommandLine(int argc, const char* const* argv) {
  CLI::App program("Sixteen Guns: merge guns, earn gold, win stages.", "sixteen-guns");
  GameOptions options;
  addGameOptions(program, options);
  return parse(program, options, argc, argv);
}

std::variant<DriverOptions, ExitCode> parseDriverCommandLine(int argc, const char* const* argv) {
  CLI::App program("Plays Sixteen Guns off screen, one command for each line of standard input.",
                   "sixteen-drive");
  DriverOptions options;
  addGameOptions(program, options.game);
  program.add_option("--seed", options.seed, "The seed of all chance (default: 1)")->type_name("N");
  // The clock may start anywhere from 0 to 68719476736 seconds; the empty description keeps that
  // range out of the help.
  program.add_option("--now", options.now, "Where the virtual clock starts (default: now)")
      ->type_name("UNIX_SECONDS")
      ->check(CLI::Range(int64_t{0}, int64_t{1} << 36).description(""));
  program.add_flag("--debug", options.debug, "Plays a debug build, with its debug panel");
  return parse(program, options, argc, argv);
}

}  // namespace sg
