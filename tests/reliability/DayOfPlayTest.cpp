#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/advertisement/AutoMerge.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/Stages.h"
#include "engine/base/Scheduler.h"
#include "server/Server.h"
#include "server/params/LogServer.h"
#include "support/Journey.h"
#include "support/ProcessMemory.h"
#include "support/Veteran.h"

#ifdef SIXTEEN_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace sg {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;

/// What is alive at one moment of play.
struct Sample {
  double hour = 0;
  size_t nodes = 0;
  size_t timers = 0;
  /// What the program has allocated and not freed.
  size_t heapBytes = 0;
  size_t residentBytes = 0;
  int stage = 0;
  size_t guns = 0;
  int topLevel = 0;
  /// The statistics that the built-in server keeps, up to its bound.
  size_t serverEvents = 0;
};

#ifdef SIXTEEN_ASAN
/// ASan keeps freed blocks aside for a while, so that only its own count is of the living ones.
constexpr bool kResidentCounts = false;
size_t heapBytes() {
  return __sanitizer_get_current_allocated_bytes();
}
#else
constexpr bool kResidentCounts = true;
size_t heapBytes() {
  return mallinfo2().uordblks;
}
#endif

size_t residentBytes() {
  constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
  return static_cast<size_t>(residentMegabytes("VmRSS") * kBytesPerMegabyte);
}

/// SIXTEEN_DAY_HOURS sets the length of play; the long checks play a whole day.
double hoursToPlay() {
  const char* text = std::getenv("SIXTEEN_DAY_HOURS");
  return text ? std::strtod(text, nullptr) : 1.25;
}

class DayOfPlay : public Journey {
 protected:
  static constexpr double kSampleEvery = 15 * kMinute;
  static constexpr int kBuysAMinute = 20;
  static constexpr int kSeatCount = 16;
  static constexpr size_t kSoldWhenFull = 4;

  Sample sample(double seconds) {
    player.dismissPopups();
    return {.hour = seconds / kHour,
            .nodes = screen::nodeCount(),
            .timers = gScheduler->timerCount(),
            .heapBytes = heapBytes(),
            .residentBytes = residentBytes(),
            .stage = gMgr->getGameManager().stages().getCurStageId(),
            .guns = player.gunLevels().size(),
            .topLevel = player.gunLevels().empty() ? 0 : std::ranges::max(player.gunLevels()),
            .serverEvents = player.server().logs().eventLines().size()};
  }

  /// A full board whose guns are all unlike stands still, so the player sells the smallest to the bin.
  void makeRoom() {
    std::vector<std::pair<int, int>> levelsAndSeats;
    for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
      const GunPtr gun = player.gunOn(seatId);
      if (!gun) return;
      if (gun->isActive()) levelsAndSeats.emplace_back(gun->level, seatId);
    }
    std::ranges::sort(levelsAndSeats);
    for (size_t sold = 0; sold < kSoldWhenFull && sold + 1 < levelsAndSeats.size(); ++sold) {
      player.drag(seat(levelsAndSeats[sold].second), "btn_buy");
      player.wait(0.2);
    }
  }

  /// A minute of the busiest board there is: the player keeps the merging going, fills the seats it frees
  /// and closes whatever opens. The battle goes on by itself.
  void playAMinute() {
    AutoMerge& merging = gMgr->getAdManager().autoMerge();
    if (merging.getAutoMergeEndTime() <= player.clock.now()) merging.startAutoMerge();
    player.dismissPopups();
    makeRoom();
    const double begun = player.clock.steadyTime();
    for (int buy = 0; buy < kBuysAMinute; ++buy) player.press("btn_buy");
    player.wait(kMinute - (player.clock.steadyTime() - begun));
  }
};

TEST_F(DayOfPlay, NodesTimersAndMemoryStayFlatAfterTheFirstHour) {
  player.startPlaying(asVeteran(
      {.guns = {14, 13, 13, 12, 12, 11, 11, 10, 10, 9, 9, 8, 8, 7, 7, 6}, .gold = 1e24, .stage = 40}));
  const double seconds = hoursToPlay() * kHour;
  std::vector<Sample> samples{sample(0)};
  for (double played = 0; played < seconds;) {
    playAMinute();
    played += kMinute;
    if (std::fmod(played, kSampleEvery) < 1) samples.push_back(sample(played));
  }

  for (const Sample& at : samples) {
    std::cout << fmt::format(
        "{:5.2f} h: {} nodes, {} timers, {:.2f} MB heap, {:.1f} MB resident; stage {}, {} guns up to {}; {} "
        "events kept\n",
        at.hour, at.nodes, at.timers, static_cast<double>(at.heapBytes) / 1e6,
        static_cast<double>(at.residentBytes) / 1e6, at.stage, at.guns, at.topLevel, at.serverEvents);
  }

  // The first hour fills the caches and lets the board settle; what it reached is the measure of the rest.
  Sample settled;
  for (const Sample& at : samples) {
    if (at.hour > 1 + 1e-9) break;
    settled = {.nodes = std::max(settled.nodes, at.nodes),
               .timers = std::max(settled.timers, at.timers),
               .heapBytes = std::max(settled.heapBytes, at.heapBytes),
               .residentBytes = std::max(settled.residentBytes, at.residentBytes)};
  }
  ASSERT_GT(samples.back().hour, 1);
  for (size_t i = 0; i < samples.size(); ++i) {
    const Sample& at = samples[i];
    if (at.hour <= 1 + 1e-9) continue;
    SCOPED_TRACE(fmt::format("at {:.2f} h", at.hour));
    // The board's guns, the enemies of a stage and the coins in flight come and go, by a few dozen nodes.
    EXPECT_LE(at.nodes, settled.nodes + settled.nodes / 10);
    EXPECT_LE(at.timers, settled.timers + 5);
    // What a sample catches in hand for a moment, a reply being read or a save on its way out, is gone by the
    // next quarter of an hour; what grows is still there.
    const size_t kept =
        i + 1 < samples.size() ? std::min(at.heapBytes, samples[i + 1].heapBytes) : at.heapBytes;
    EXPECT_LE(kept, settled.heapBytes + (2 << 20));
    if (kResidentCounts) {
      EXPECT_LE(at.residentBytes, settled.residentBytes + (8 << 20));
    }
  }
}

}  // namespace
}  // namespace sg
