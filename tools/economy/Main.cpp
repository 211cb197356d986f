/*
 * Lets a simulated player play the real models in a scratch data folder and prints how many
 * minutes each gun level took. The options from the command line set the player's habits and the
 * driver's seed, while the start time is fixed. The folder is made before the driver needs it and
 * removed only after a run that succeeds; an exception leaves it in place and ends with status 1.
 */
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "driver/Driver.h"
#include "economy/SimulatedPlayer.h"
#include "engine/native/NativeCaller.h"

namespace sg::tools {
namespace {

/// Ten in the morning at UTC+8, so that no visit runs past midnight.
constexpr int64_t kStartTime = 1772416800;

struct Options {
  Habits habits;
  int level = 100;
  uint64_t seed = 1;
};

class NoBrowser : public NativeCaller {
  bool showInBrowser(const std::string&) override { return false; }
};

std::filesystem::path makeScratchFolder() {
  std::string path = std::filesystem::temp_directory_path() / "sixteen-economy-XXXXXX";
  // mkdtemp writes the final name over the six X's in the string itself, so the path is the
  // folder's only after this call.
  if (!mkdtemp(path.data())) throw std::runtime_error("can't make " + path);
  return path;
}

std::vector<Milestone> simulate(const Options& options, const std::filesystem::path& dataFolder) {
  NoBrowser native;
  Driver driver({.game = {.dataFolder = dataFolder}, .seed = options.seed, .now = kStartTime}, native);
  return SimulatedPlayer(driver, options.habits).playUntil(options.level);
}

void print(const std::vector<Milestone>& milestones) {
  fmt::print("level  minutes  in all  day  stage\n");
  double last = 0;
  // Milestones count seconds from the start, so the first column of minutes is a difference: 600
  // and then 1500 seconds print as 10.0 and 15.0, with 10.0 and 25.0 in all.
  for (const Milestone& reached : milestones) {
    fmt::print("{:5}  {:7.1f}  {:6.1f}  {:3}  {:5}\n", reached.level, (reached.playedSeconds - last) / 60,
               reached.playedSeconds / 60, reached.day, reached.stage);
    last = reached.playedSeconds;
  }
}

}  // namespace
}  // namespace sg::tools

int main(int argc, char** argv) {
  sg::tools::Options options;
  CLI::App commandLine("Prints how long a simulated player plays for each gun level.");
  commandLine.add_option("--level", options.level, "The level to reach")->check(CLI::PositiveNumber);
  // A visit of 720 minutes that starts at ten ends at about 22:00, still on the same day.
  commandLine.add_option("--daily-minutes", options.habits.dailyMinutes, "The length of a visit")
      ->check(CLI::Range(1, 720));
  commandLine.add_flag("--speed-ups", options.habits.usesSpeedUps, "Take the day's speed-ups");
  commandLine.add_option("--seed", options.seed, "The seed of all chance");
  CLI11_PARSE(commandLine, argc, argv);

  try {
    const auto folder = sg::tools::makeScratchFolder();
    sg::tools::print(sg::tools::simulate(options, folder));
    std::filesystem::remove_all(folder);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "sixteen-economy: {}\n", error.what());
    return 1;
  }
}
