#pragma once

#include "app/controllers/ControllerBase.h"
#include "app/scenes/SceneBase.h"
#include "app/utils/AppBase.h"
#include "app/views/SceneRootLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Panel.h"
#include "support/Journey.h"

namespace sg {

/// The real game, logged in, on a scene that shows nothing: a place to try one view by itself.
class BlankStage : public Journey {
 protected:
  void SetUp() override {
    player.start();
    showBlankStage();
  }

  void showBlankStage() {
    gDirector->replaceScene(create<SceneBase>());
    player.step();

    auto* floor = stage().add<Panel>();
    floor->setAnchorPoint({0, 0});
    floor->setContentSize(stage().getContentSize());
    floor->setBackgroundColor(Color::rgb(0x4f8fd0));
    floor->setTouchHandler([this](WidgetTouch phase) { touchesOnStage += phase == WidgetTouch::kBegan; });
  }

  static ControllerBase& controller() { return *app->getController(); }
  static Node& stage() { return *controller().getSceneRootLayer(); }

  /// Puts a finger down on the first point, moves it through the others and lifts it.
  void stroke(std::initializer_list<Vec2> points) {
    gInput->touchBegan(*points.begin());
    for (const Vec2 point : points) gInput->touchMoved(point);
    gInput->touchEnded(*std::rbegin(points));
    player.step();
  }

  /// The touches that nothing in front of the scene swallowed.
  int touchesOnStage = 0;
};

}  // namespace sg
