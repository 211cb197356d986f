#include "app/views/public/ClockNode.h"

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr double kSecondTurn = 4;
constexpr double kMinuteTurn = 48;

}  // namespace

ClockNode::ClockNode() = default;

void ClockNode::init() {
  if (ControllerBase* controller = app->getController()) controller->addPlist("texture/home.plist");
  add<Sprite>("#home_door_clock_1.png");
  // The hands turn about the middle of their left edge, which sits on the centre of the face.
  minSprite_ = add<Sprite>("#home_door_clock_2.png");
  minSprite_->setAnchorPoint({0, 0.5f});
  secSprite_ = add<Sprite>("#home_door_clock_3.png");
  secSprite_->setAnchorPoint({0, 0.5f});
  resetSpeed();
}

void ClockNode::resetSpeed() {
  for (auto [hand, turn] : {std::pair{secSprite_, kSecondTurn}, std::pair{minSprite_, kMinuteTurn}}) {
    hand->stopAllActions();
    hand->runAction(repeatForever(rotateBy(turn, 360)));
  }
}

}  // namespace sg
