/*
 * Shows the app and resource versions once, then keeps the loading bar and its number in step.
 * Every change goes through updateProgress, which also records the percentage drawn, so a new call
 * to setProgress starts from what is on the screen, even in the middle of a roll.
 */
#include "launch/views/public/SceneBackgroundMediator.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"
#include "launch/LaunchManager.h"
#include "launch/bridge/LaunchAppMiddleManager.h"
#include "launch/configs/LaunchStringConfig.h"

namespace sg::launch {

SceneBackgroundMediator::SceneBackgroundMediator(Node& component)
    : Mediator(component),
      barSize_(view("Image_progress_bg")->getContentSize()),
      progressImage_(view("Image_progress")),
      pointText_(view<Label>("Text_progress_point")) {
  auto& bridge = gLaunchMgr->getAppMiddleManager();
  view<Label>("Text_version")
      ->setString(fmt::format(StrVersionFormat, bridge.device_getVersion(), bridge.getResVersion()));
  updateProgress(0);
}

void SceneBackgroundMediator::setProgress(double percent, double seconds) {
  const double from = currentProgress_;
  const double to = std::clamp(percent, 0.0, 100.0);
  // An earlier roll must end first, or both would write the bar's width in turn.
  progressImage_->stopAllActions();
  // From 40, a call for 70 over two seconds rolls and passes 55 at half share; a call for 30
  // jumps.
  if (to <= from || seconds <= 0) return updateProgress(to);
  progressImage_->runAction(
      tween(seconds, [this, from, to](double share) { updateProgress(std::lerp(from, to, share)); }));
}

void SceneBackgroundMediator::updateProgress(double percent) {
  currentProgress_ = percent;
  progressImage_->setContentSize({barSize_.width * static_cast<float>(percent / 100), barSize_.height});
  pointText_->setString(fmt::format(StrLoadingFormat, static_cast<int>(percent)));
}

}  // namespace sg::launch
