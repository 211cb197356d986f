#pragma once

#include <cstdint>
#include <vector>

#include "economy/Fight.h"

namespace sg {
class GameManager;
}

namespace sg::tools {

class Driver;

struct Habits {
  /// The first visit lasts until this level.
  int firstVisitLevel = 20;
  int dailyMinutes = 30;
  /// Whether the player takes the day's speed-ups. No other video, and no diamond, is ever used.
  bool usesSpeedUps = false;
};

/// When a level was first reached.
struct Milestone {
  int level = 0;
  double playedSeconds = 0;
  int day = 1;
  int stage = 1;
};

/// Plays the real models without their screen, as a steady player would: merges what can be merged, buys what
/// the buy button offers, opens the airdrops, and comes back once a day.
class SimulatedPlayer {
 public:
  /// Starts the game, whose data folder must be empty.
  SimulatedPlayer(Driver& driver, Habits habits);

  /// One milestone for each level from 2 on; fewer when a year was not enough.
  std::vector<Milestone> playUntil(int level);

 private:
  /// Does one thing, and answers the seconds that it took.
  double act();
  bool mergeAPair();
  bool buy();
  bool makeRoom();
  void pass(double seconds);
  void takeAirdrop();
  void finishFight();
  void stayAwayUntilTomorrow();
  int topLevel() const;

  Driver& driver_;
  Habits habits_;
  GameManager& game_;
  double played_ = 0;
  double visitStart_ = 0;
  int day_ = 1;
  // In seconds played.
  double dropTime_ = 0;
  double fightEnd_ = 0;
  FightOutcome fight_;
};

}  // namespace sg::tools
