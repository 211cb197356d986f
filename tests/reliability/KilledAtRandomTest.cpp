#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "reliability/KillSoak.h"
#include "support/TempDir.h"

namespace sg {
namespace {

void soak(SoakOptions options) {
  TempDir folder;
  options.folder = folder.path();
  const SoakReport report = KillSoak(options).run();
  fmt::print(
      "{} kills ({} before the home screen), {} moves, {} checkpoints, {} hot updates published and {} "
      "found installed, {} failures, {:.1f} s\n",
      report.kills, report.killsBeforeHome, report.moves, report.checkpoints, report.hotUpdatesPublished,
      report.hotUpdatesInstalled, report.failures.size(), report.seconds);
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
  const auto setting = [](const char* name, int64_t fallback) {
    const char* text = std::getenv(name);
    return text ? parseInteger(text).value_or(fallback) : fallback;
  };
  soak({.kills = static_cast<int>(setting("SIXTEEN_KILLS", 200)),
        .seed = static_cast<uint64_t>(setting("SIXTEEN_SEED", 1))});
}

}  // namespace
}  // namespace sg
