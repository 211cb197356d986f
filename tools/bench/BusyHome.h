#pragma once

#include <filesystem>

#include "driver/Driver.h"
#include "engine/native/NativeCaller.h"

namespace sg::tools {

/// The busiest home screen a player sees: fourteen guns, a red box and a falling crate on the sixteen seats,
/// the battle far into the stages, a speed-up and an automatic merge under way, and a supply box coming down.
/// Its mailbox holds two letters of the game's operators with emoji in their titles and texts. It is played
/// by the driver on a virtual clock, in a data folder of its own.
class BusyHome {
 public:
  explicit BusyHome(const std::filesystem::path& dataFolder);

  /// Starts the game on a server that remembers such a player, closes the greetings and starts everything
  /// that moves.
  void start();
  /// Plays one frame.
  void step() { driver_.step(); }
  /// Closes what has popped up meanwhile, as the player would.
  void dismissPopups();
  /// Plays so long, closing popups every second.
  void play(double seconds);

  Driver& driver() { return driver_; }

 private:
  NativeCaller desktop_;
  Driver driver_;
};

}  // namespace sg::tools
