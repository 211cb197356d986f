/*
 * Kills the game's own process at awkward moments and checks that the next start finds its data
 * folder whole. The random soaks hand their options to KillSoak in a fresh temporary folder, print
 * its report and turn the report into expectations. The hot update test instead drives the game
 * itself, and uses a folder watch to time its kill to the middle of an install.
 */
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "engine/base/Strings.h"
#include "reliability/DataFolderCheck.h"
#include "reliability/DrivenGame.h"
#include "reliability/KillSoak.h"
#include "support/TempDir.h"

namespace sg {
namespace {

// Whatever folder the caller set is replaced, and the folder must outlive the run, which keeps its
// data there.
void soak(SoakOptions options) {
  TempDir folder;
  options.folder = folder.path();
  const SoakReport report = KillSoak(options).run();
  fmt::print(
      "{} kills ({} before the home screen), {} moves, {} checkpoints, {} hot updates published and {} "
      "found installed, {} fen received, {} failures, {:.1f} s\n",
      report.kills, report.killsBeforeHome, report.moves, report.checkpoints, report.hotUpdatesPublished,
      report.hotUpdatesInstalled, report.fenReceived, report.failures.size(), report.seconds);
  EXPECT_EQ(report.kills, options.kills);
  EXPECT_GT(report.checkpoints, 0) << "the game was never played";
  EXPECT_THAT(report.failures, testing::IsEmpty());
}

class KilledAtRandom : public testing::TestWithParam<uint64_t> {};

TEST_P(KilledAtRandom, EveryStartFindsItsSavesAndTheServersMoneyWhole) {
  soak({.kills = 4, .seed = GetParam(), .longestLife = 1.5, .hotUpdateEvery = 2});
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledAtRandom, testing::Values(1, 2, 3));

/// The long run: SIXTEEN_KILLS (200) kills from seed SIXTEEN_SEED (1).
TEST(KilledAtRandomLong, DISABLED_ManyTimes) {
  // An unset variable and one that does not parse as an integer both give the fallback.
  const auto setting = [](const char* name, int64_t fallback) {
    const char* text = std::getenv(name);
    return text ? parseInteger(text).value_or(fallback) : fallback;
  };
  soak({.kills = static_cast<int>(setting("SIXTEEN_KILLS", 200)),
        .seed = static_cast<uint64_t>(setting("SIXTEEN_SEED", 1))});
}

/// Answers once something is created in the folder, or false when nothing is within the time.
bool waitForAFileIn(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
  // The watch must begin before the file appears, on a folder that already exists; files in its
  // subfolders do not count.
  const int watch = inotify_init1(IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0) return false;
  pollfd ready{.fd = watch, .events = POLLIN, .revents = 0};
  // poll gives 0 on a timeout and -1 on an error, so both come out as false.
  const bool isCreated = poll(&ready, 1, static_cast<int>(patience.count())) == 1;
  close(watch);
  return isCreated;
}

TEST(AKilledHotUpdate, LeavesNoMixOfTwoVersionsAndIsFinishedAtTheNextStart) {
  using std::chrono::seconds;
  const TempDir folder;
  const auto data = folder / "data";
  const Settings settings = Settings::load();
  const DataFolderCheck check(data, settings);
  Random random(7);
  const double now = 1772416800;
  const auto start = [&](int64_t startTime) {
    return std::make_unique<DrivenGame>(
        "sixteen-drive",
        std::vector<std::string>{"--data-dir", data.string(), "--now", std::to_string(startTime)},
        folder / "stderr.txt");
  };
  const auto reachHome = [](DrivenGame& game) {
    return game.ask("until HomeScene 60", DrivenGame::Clock::now() + seconds(30)).value_or("");
  };

  publishHotUpdate(data, settings, now, 102002, hotUpdateFiles(102002, 4, random));
  // The game is a temporary that is gone when this statement ends, before the next update is
  // published.
  ASSERT_EQ(reachHome(*start(now)), "ok");
  ASSERT_EQ(check.installedHotUpdate(), 102002);

  // Many files, so that the install takes a while: the game is killed as it writes the first of them.
  publishHotUpdate(data, settings, now + 100, 102003, hotUpdateFiles(102003, 120, random));
  auto game = start(now + 100);
  // The deadline is already here, so the test goes on to the watch while the game launches.
  game->ask("until HomeScene 60", DrivenGame::Clock::now());
  ASSERT_TRUE(waitForAFileIn(data / "game/viduva/res/soak", seconds(30)));
  game->kill();
  // No particular state is demanded halfway through: only the old version, or a throw, fails.
  EXPECT_NO_THROW(EXPECT_NE(check.installedHotUpdate(), 102002)) << "the old version's files have changed";

  // The new game is built before the assignment destroys the old one, so the kill has to come
  // first.
  game = start(now + 200);
  ASSERT_EQ(reachHome(*game), "ok");
  EXPECT_EQ(check.installedHotUpdate(), 102003);
}

}  // namespace
}  // namespace sg
