/*
 * Lets a random player loose on the game from three starting points with two seeds each, and
 * prints what it did. Each case starts the game before it builds the monkey on the fixture's
 * player, then plays all its events in one call. Faults come out of that call as exceptions, so
 * the expectations at the end only ask whether the run did enough to count. Two environment
 * variables change the length and the seeds without a rebuild.
 */
#include <cstdlib>
#include <iostream>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "reliability/Monkey.h"
#include "support/Journey.h"
#include "support/Veteran.h"

namespace sg {
namespace {

/// Where a monkey's game begins.
enum class Start { NewPlayer, LevelTen, LevelSixty };

struct MonkeyCase {
  Start start;
  uint64_t seed;
};

/// SIXTEEN_MONKEY_EVENTS sets the events of each case; the long checks give it thousands.
int64_t eventsPerCase() {
  const char* text = std::getenv("SIXTEEN_MONKEY_EVENTS");
  // Text that holds no number reads as 0. Such a run still fails, since the strict comparison with
  // `eventsPerCase() / 4` needs at least one button tap.
  return text ? std::strtoll(text, nullptr, 10) : 500;
}

std::string nameOf(const testing::TestParamInfo<MonkeyCase>& info) {
  // Indexed by the value of `Start`, so the order must follow the enumerators: `LevelTen` is 1,
  // and with seed 2 the case is called LevelTenSeed2. A new start needs its name here too, or the
  // index runs off the array. GoogleTest wants unique names, so no two cases may share both start
  // and seed.
  constexpr const char* kNames[] = {"NewPlayer", "LevelTen", "LevelSixty"};
  return fmt::format("{}Seed{}", kNames[static_cast<int>(info.param.start)], info.param.seed);
}

/// SIXTEEN_MONKEY_SEED_SHIFT moves every seed by so much, to try other games than the usual ones.
uint64_t seedShift() {
  const char* text = std::getenv("SIXTEEN_MONKEY_SEED_SHIFT");
  // The names of the cases keep the unshifted seed: with a shift of 10, LevelSixtySeed3 plays seed
  // 13.
  return text ? std::strtoull(text, nullptr, 10) : 0;
}

class MonkeyPlay : public Journey, public testing::WithParamInterface<MonkeyCase> {
 protected:
  static constexpr int64_t kCheckEvery = 250;

  void startAt(Start start) {
    switch (start) {
      case Start::NewPlayer: player.start(); break;
      case Start::LevelTen:
        player.start(asVeteran({.guns = {10, 9, 8, 8, 6, 5, 3}, .gold = 1e6, .diamonds = 200, .stage = 12}));
        break;
      case Start::LevelSixty:
        player.start(asVeteran({.guns = {60, 59, 58, 58, 57, 55, 50, 44, 40, 31, 20, 12},
                                .gold = 1e22,
                                .diamonds = 5000,
                                .amount = 1500,
                                .stage = 150,
                                .redBoxes = 2}));
        break;
    }
  }
};

TEST_P(MonkeyPlay, LeavesNoTraceAndAlwaysFindsItsWayHome) {
  startAt(GetParam().start);
  Monkey monkey(player, GetParam().seed + seedShift());
  monkey.play(eventsPerCase(), kCheckEvery);

  const Monkey::Tally& tally = monkey.tally();
  RecordProperty("events", std::to_string(tally.events));
  std::cout << fmt::format(
      "{} events: {} point taps, {} button taps, {} drags, {} backs, {} backgrounds, {} midnights, {} drops "
      "({} outages), {} relaunches; {} checks, at most {} steps home\n",
      tally.events, tally.pointTaps, tally.buttonTaps, tally.drags, tally.backs, tally.backgrounds,
      tally.midnights, tally.drops, tally.outages, tally.relaunches, tally.checks, tally.mostStepsHome);
  std::cout << fmt::format("{} scenes and popups seen: {}\n", tally.seen.size(), fmt::join(tally.seen, " "));
  for (const auto& [front, count] : tally.endings)
    std::cout << fmt::format("{} ended after {}\n", count, front);
  // `play` throws at a fault, so reaching this line already means that each check has passed.
  EXPECT_EQ(tally.events, eventsPerCase());
  // A monkey that never reached the buttons would prove nothing.
  EXPECT_GT(tally.buttonTaps, eventsPerCase() / 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay,
                         testing::Values(MonkeyCase{Start::NewPlayer, 1}, MonkeyCase{Start::LevelTen, 2},
                                         MonkeyCase{Start::LevelSixty, 3}, MonkeyCase{Start::NewPlayer, 4},
                                         MonkeyCase{Start::LevelTen, 5}, MonkeyCase{Start::LevelSixty, 6}),
                         nameOf);

}  // namespace
}  // namespace sg
