#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Random.h"
#include "support/Player.h"

namespace sg {

/// Plays the game as a careless thumb would: taps anywhere and on any button, drags between seats, presses
/// back, leaves the game for a while, lets a day turn and loses the network. Each check in between asks that
/// nothing has gone wrong and that backing out of whatever is open leads home.
class Monkey {
 public:
  /// What it has done, by kind.
  struct Tally {
    int64_t events = 0;
    int64_t pointTaps = 0;
    int64_t buttonTaps = 0;
    int64_t drags = 0;
    int64_t backs = 0;
    int64_t backgrounds = 0;
    int64_t midnights = 0;
    int64_t drops = 0;
    int64_t outages = 0;
    /// The times the game ended itself, as its exit popup does, and was started again; by the last popup
    /// that was in front.
    int64_t relaunches = 0;
    std::map<std::string, int> endings;
    int64_t checks = 0;
    /// The most steps a way home took.
    int mostStepsHome = 0;
    /// The scenes and popups that showed after an event.
    std::set<std::string> seen;
  };

  /// How many backs, taps on a close button and short waits a way home may take.
  static constexpr int kMostStepsHome = 40;

  Monkey(Player& player, uint64_t seed) : player_(player), random_(seed) {}

  /// Plays so many events, checking after every `checkEvery` and at the end. Throws `tools::DriverError`,
  /// with the latest events, at the first fault.
  void play(int64_t events, int64_t checkEvery);
  /// Backs out of everything until the home screen shows with no popup; answers the steps that took, or
  /// throws at a dead end.
  int goHome();

  const Tally& tally() const { return tally_; }

 private:
  void playOne();
  void check();
  void tapPoint();
  void tapButton();
  void drag();
  void background();
  void passMidnight();
  void dropConnection();
  void restoreServer();
  void relaunch();
  void note(std::string event);
  [[noreturn]] void fail(const std::string& why);

  Player& player_;
  Random random_;
  Tally tally_;
  /// When the server that was taken down comes up again, in the game's seconds.
  std::optional<double> outageEnd_;
  std::deque<std::string> latest_;
  /// The latest popup that was in front after an event, and its first text.
  std::string front_ = "no popup";
};

}  // namespace sg
