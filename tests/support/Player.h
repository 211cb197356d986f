#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/models/game/GunData.h"
#include "driver/Driver.h"
#include "driver/Screen.h"

namespace sg {

namespace screen = tools::screen;

/// The target that is this seat of the board, from 1 to 16.
std::string seat(int seatId);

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

  // On the home screen.

  /// Starts, and closes the popups that greet the player: `startPlaying(asVeteran(...))`.
  void startPlaying(const ServerPreparation& prepare = {});
  /// Starts if need be, turns the new player's packet down and plays the four steps. That leaves one gun of
  /// level 2, on seat 2.
  void finishTutorial();
  bool hasPopup() const;
  /// Closes every popup, and those that follow them.
  void dismissPopups();
  /// Presses the buy button so many times.
  void buy(int count = 1);
  /// Drags one gun onto another, and waits until the new one shows.
  void merge(int fromSeatId, int intoSeatId);
  /// Presses one of the buttons behind "更多".
  void pressInMenu(std::string_view button);
  /// What the seat shows; null for nothing.
  GunPtr gunOn(int seatId) const;
  /// Of the guns that the seats show, in their order. Boxes don't count.
  std::vector<int> gunLevels() const;

  // What is on the screen.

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
