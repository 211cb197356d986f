/*
 * Runs short scripted animations on nodes that the caller supplies, and builds a curved move for
 * the caller to run.
 */
#include "app/uikit/effects/SmallEffects.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr float kArcSpeed = 300;

}  // namespace

void showRwRateAction(Label* label, double rate) {
  // Otherwise a delayed call from an earlier run could still write its old rate.
  label->stopAllActions();
  label->setString("");
  label->runAction(sequence(delay(0.2), call([label, rate] { label->setString(fmt::format("X{}", rate)); }),
                            scaleTo(0.2, 3), scaleTo(0.2, 1.5)));
}

void showTitleAction(Node* alert, std::string_view frameName) {
  Node* title = alert->view("nodeTitleAnim");
  title->view<Sprite>("sprite_alert_title")->setSpriteFrame(fmt::format("#{}", frameName));
  playCsbNodeAnim(title, "ccs/app/vfxs/node_star_title_0", {.startFrame = 1, .loop = true});

  alert->setScale(0.01);
  alert->runAction(sequence(scaleTo(0.1, 1.2), scaleTo(0.1, 0.95), scaleTo(0.1, 1.1), scaleTo(0.1, 1)));
}

void setLvupGuideAnimation(Node* pointer, bool isOn) {
  pointer->stopAllActions();
  pointer->setVisible(isOn);
  if (!isOn) return;
  // The moves are relative, so a restart in mid-bob would shift the pointer for good without this.
  pointer->setPositionY(3);
  pointer->runAction(repeatForever(sequence(moveBy(0.3, {0, -6}), moveBy(0.3, {0, 6}))));
}

TweenPtr getBezierAnimate(Vec2 from, Vec2 to, const ArcOptions& options) {
  const Vec2 way = to - from;
  const float slope = from == to ? 0 : std::atan(way.y / way.x);
  const float bulge = options.otherSide ? -options.height : options.height;
  // The control point lies at a right angle to the middle of the way. From (0, 0) to (200, 0) with
  // height 150 it is (100, -150), and the curve itself dips to -112.5.
  const Vec2 control = from + way / 2.0F + bulge * Vec2{std::sin(slope), -std::cos(slope)};
  return bezierTo(options.time.value_or(std::hypot(way.x, way.y) / kArcSpeed), {control, control, to});
}

}  // namespace sg
