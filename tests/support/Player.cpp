#include "support/Player.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/FileIo.h"
#include "engine/base/Strings.h"

namespace sg {
namespace {

/// A little longer than a button ignores taps after one.
constexpr double kClickLock = 0.25;
/// A target that never stands still, such as a pulsing button, is tapped after this long.
constexpr double kLongestEntrance = 1;

}  // namespace

void Player::start(const ServerPreparation& prepare) {
  launch(prepare);
  until("HomeScene");
}

void Player::restart(double secondsAway) {
  quit();
  wait(secondsAway);
  start();
}

void Player::press(std::string_view target) {
  until(target);
  std::optional<Vec2> last;
  waitFor([&] { return std::exchange(last, screen::pointOf(target)) == screen::pointOf(target); },
          kLongestEntrance);
  tap(target);
  wait(kClickLock);
}

std::string Player::textOf(std::string_view target) const {
  Node* node = screen::find(target);
  if (!node) throw tools::DriverError(fmt::format("no {} is visible", target));
  return join(screen::textsOf(*node), "");
}

void Player::snapshot(std::string_view name) {
  const char* folder = std::getenv("SIXTEEN_SHOTS");
  if (folder && createFolders(folder)) shot(fmt::format("{}/{}.png", folder, name));
}

}  // namespace sg
