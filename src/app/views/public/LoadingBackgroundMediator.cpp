/*
 * Animates a login progress bar: setProgress fixes a target and a speed, and a per-frame action
 * moves the shown value there, rewriting the tips line as it goes.
 */
#include "app/views/public/LoadingBackgroundMediator.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/utils/bridge/AppMiddleManager.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace sg {

LoadingBackgroundMediator::LoadingBackgroundMediator(Node& component)
    : Mediator(component),
      barProgress_(component.view<FillBar>("bar_progress")),
      labTips_(component.view<Label>("lab_tips")) {
  component.view<Label>("Text_version")
      ->setString(
          fmt::format("Ver:{} res:{}", gAppMiddleMgr->device_getVersion(), gAppMiddleMgr->getResVersion()));
  // The action runs on the bar but calls into this object, so its handle is kept for the
  // destructor to stop it.
  motion_ = barProgress_->runAction(everyFrame([this](double seconds) { update(seconds); }));
  updateProgress(0);
}

void LoadingBackgroundMediator::setTips(const std::string& text) {
  labTips_->setString(text);
}

void LoadingBackgroundMediator::setProgress(double percent, double seconds) {
  target_ = std::clamp(percent, 0.0, 100.0);
  if (target_ <= progress_ || seconds <= 0) {
    updateProgress(target_);
  } else {
    // From 20 to 80 in 3 s makes 20 percent a second.
    speed_ = (target_ - progress_) / seconds;
  }
}

void LoadingBackgroundMediator::updateProgress(double percent) {
  progress_ = percent;
  barProgress_->setPercent(static_cast<float>(percent));
  setTips(fmt::format("用户登录中:{}%", static_cast<int>(percent)));
}

void LoadingBackgroundMediator::update(double seconds) {
  // The cap keeps a long frame from overshooting the target.
  if (progress_ < target_) updateProgress(std::min(progress_ + speed_ * seconds, target_));
}

}  // namespace sg
