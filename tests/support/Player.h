#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/Driver.h"
#include "driver/Screen.h"

namespace sg {

namespace screen = tools::screen;

/// The driver as journeys use it. Whatever it can't do throws, which ends the journey with the reason.
class Player : public tools::Driver {
 public:
  using Driver::Driver;

  /// Launches the game and waits for the home scene.
  void start(const ServerPreparation& prepare = {});
  /// Quits, stays away for so many seconds, and starts again.
  void restart(double secondsAway = 0);

  /// Waits for the target to show and come to rest, taps it, and waits until a second tap would count.
  void press(std::string_view target);

  /// Sits through the advertisement that is open or about to open, closes it, and waits until the next one
  /// could play. By then the reward has been paid, and a claim answered.
  void watchVideo();
  /// Ends it before its reward, as a phone's network lets one.
  void leaveVideoEarly();

  bool sees(std::string_view target) const { return screen::find(target) != nullptr; }
  /// Whether some visible text holds this one.
  bool reads(std::string_view text) const { return sees("text:" + std::string(text)); }
  /// The visible texts at and below the target, joined.
  std::string textOf(std::string_view target) const;
  std::vector<std::string> texts() const { return screen::texts(); }
  std::string scene() const { return screen::sceneName(); }

  /// Saves NAME.png in the folder that SIXTEEN_SHOTS names, so that one can look at a journey; else does
  /// nothing.
  void snapshot(std::string_view name);
};

}  // namespace sg
