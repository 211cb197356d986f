/*
 * Plays the home screen: popups, the buy button, the board's seats and the menu. Actions go
 * through presses and drags as a player's would, while the questions read the controller and the
 * seats' nodes directly.
 */
#include <fmt/format.h>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/merge/MergeGunNode.h"
#include "app/views/public/GunNode.h"
#include "support/Player.h"

namespace sg {
namespace {

constexpr int kSeatCount = 16;
// A popup still open after this many closings counts as one that does not close.
constexpr int kMostPopupsInARow = 12;

}  // namespace

std::string seat(int seatId) {
  return fmt::format("seat{}", seatId);
}

void Player::startPlaying(const ServerPreparation& prepare) {
  start(prepare);
  dismissPopups();
}

void Player::finishTutorial() {
  if (!isRunning()) start();
  dismissPopups();
  // Two guns bought on a board without any take seats 1 and 2, which the merge then joins on seat
  // 2.
  buy(2);
  merge(1, 2);
  press("pnl_fight");
}

bool Player::hasPopup() const {
  return app->getController()->getAlertCount() > 0;
}

void Player::dismissPopups() {
  for (int closed = 0; hasPopup(); ++closed) {
    // Holds on to the popup, which is asked below whether it is hiding, after the back key has
    // acted on it.
    const auto popup = shared(alertRoot().getAlertArr().back());
    if (closed == kMostPopupsInARow) throw tools::DriverError(popup->getClassName() + " does not close");
    back();
    step();
    // A popup that ignores the back key is closed by its own button.
    if (!popup->getHiding()) press(popup->getClassName() + "/btnClose");
  }
}

void Player::buy(int count) {
  for (int i = 0; i < count; ++i) press("btn_buy");
}

void Player::merge(int fromSeatId, int intoSeatId) {
  drag(seat(fromSeatId), seat(intoSeatId));
  wait(MergeGunNode::kJoinTime + 0.1);
}

void Player::pressInMenu(std::string_view button) {
  press("btn_more");
  press(fmt::format("pnl_more/{}", button));
}

GunPtr Player::gunOn(int seatId) const {
  const auto* cell = dynamic_cast<const GunNode*>(screen::find(seat(seatId)));
  // The cast gives null both for a seat that is not found and for a node of another type.
  if (!cell) throw tools::DriverError("the board is not on the screen");
  return cell->getGunData();
}

std::vector<int> Player::gunLevels() const {
  std::vector<int> levels;
  for (int seatId = 1; seatId <= kSeatCount; ++seatId) {
    if (const GunPtr gun = gunOn(seatId); gun && gun->isActive()) levels.push_back(gun->level);
  }
  return levels;
}

}  // namespace sg
