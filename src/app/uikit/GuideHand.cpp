/*
 * Plays a press-and-slide gesture by swapping the frames of one child sprite while the node itself
 * moves from point to point.
 */
#include "app/uikit/GuideHand.h"

#include <glm/geometric.hpp>

#include "engine/anim/Actions.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr std::string_view kRaised = "#public_hand1.png";
constexpr std::string_view kPressing = "#public_hand2.png";
constexpr Vec2 kCentreFromTip{47, -23};
constexpr double kUnitsPerSecond = 250;

}  // namespace

GuideHand::GuideHand() : hand_(add<Sprite>(kRaised, kCentreFromTip)) {}

void GuideHand::runGuideAction(Vec2 from, Vec2 to, std::function<void()> done) {
  const auto pose = [this](std::string_view frame) {
    return call([this, frame] { hand_->setSpriteFrame(frame); });
  };
  // The slide keeps one speed whatever the distance: 500 units take 500 / 250 = 2 s. `place(from)`
  // sends each repetition back to its start.
  ActionPtr gesture = sequence(place(from), pose(kRaised), delay(0.4), pose(kPressing), delay(0.2),
                               moveTo(glm::distance(from, to) / kUnitsPerSecond, to));
  // A new call replaces a gesture that is still running, whose `done` is then not called.
  stopAllActions();
  setPosition(from);
  setVisible(true);
  runAction(done ? sequence(std::move(gesture), call(std::move(done))) : repeatForever(std::move(gesture)));
}

}  // namespace sg
