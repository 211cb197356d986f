/*
 * Builds a journey's steps from the driver's taps and waits. Most steps go through a press, which
 * first waits for its target and afterwards lets the button's lock run out, so steps can follow
 * each other directly. Steps that find nothing to act on throw, with what the screen shows where
 * that helps.
 */
#include "support/Player.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "engine/base/FileIo.h"
#include "engine/base/Strings.h"

namespace sg {
namespace {

/// A little longer than a button ignores taps after one.
constexpr double kClickLock = 0.25;
/// A target that never stands still, such as a pulsing button, is tapped after this long.
constexpr double kLongestEntrance = 1;

AlertLayerBase& advertisement(Player& player) {
  if (!player.waitFor([] { return app->isAlertOpen(AlertId::kAdAlertLayer); }, kLongestEntrance)) {
    throw tools::DriverError("no advertisement has opened; the screen reads " + join(player.texts(), " "));
  }
  return *alertRoot().getAlertLayerWithId(AlertId::kAdAlertLayer);
}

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
  // Compares the target's place with that of the previous check: at heights 10, 14, 14 the third
  // check ends the wait. The result is ignored, so a target still moving at the limit is tapped
  // anyway.
  waitFor([&] { return std::exchange(last, screen::pointOf(target)) == screen::pointOf(target); },
          kLongestEntrance);
  tap(target);
  wait(kClickLock);
}

void Player::watchVideo() {
  press(advertisement(*this).getClassName() + std::string("/btnClose"));
  waitFor([] { return gMgr->getAdManager().road().getCurSdkConfig() != nullptr; });
}

void Player::leaveVideoEarly() {
  advertisement(*this).close();
  wait(kClickLock);
}

std::string Player::textOf(std::string_view target) const {
  // Looks at the screen as it is now, without waiting as a press does.
  Node* node = screen::find(target);
  if (!node) throw tools::DriverError(fmt::format("no {} is visible", target));
  return join(screen::textsOf(*node), "");
}

void Player::snapshot(std::string_view name) {
  const char* folder = std::getenv("SIXTEEN_SHOTS");
  if (folder && createFolders(folder)) shot(fmt::format("{}/{}.png", folder, name));
}

}  // namespace sg
