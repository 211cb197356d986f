/*
 * Moves the application from scene to scene, frame by frame. A requested scene waits until the
 * timers and actions of a step are done; it then becomes the running one, while a fade keeps the
 * old scene until its time is up. Scenes taken out join the other removed nodes in a list that is
 * let go last in the step, so callbacks still running in them can finish.
 */
#include "engine/scene/Director.h"

#include <cmath>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/base/Scheduler.h"
#include "engine/render/Renderer.h"

namespace sg {

Director::Director(Scheduler& scheduler, const DesignResolution& design, PixelSize window)
    : scheduler_(scheduler), design_(design), viewport_(Viewport::fit(design, window)) {}

void Director::replaceScene(std::shared_ptr<Scene> scene, std::optional<Fade> fade) {
  if (scene == nextScene_) return;
  nextFade_ = fade;
  if (const auto passedOver = std::exchange(nextScene_, std::move(scene))) {
    passedOver->cleanup();
    keepUntilFrameEnd(passedOver);
  }
}

bool Director::isKuanPing() const {
  constexpr float kTallAspect = 0.4625F;
  return getVisibleSize().width / getVisibleSize().height <= kTallAspect;
}

void Director::setDesignResolution(const DesignResolution& design) {
  design_ = design;
  setWindowSize(viewport_.window);
}

void Director::setWindowSize(PixelSize window) {
  viewport_ = Viewport::fit(design_, window);
  if (transition_) transition_->outgoing->followScreenSize();
  if (scene_) scene_->followScreenSize();
}

void Director::step() {
  if (!isPaused_) {
    actions_.beginFrame();
    guarded([this] { scheduler_.advance(kFrameTime); });
    actions_.advance(kFrameTime);
    if (transition_) {
      transition_->elapsed += kFrameTime;
      // Half a frame of slack ends the fade on the frame nearest to its length, even when the
      // summed steps round to slightly less.
      if (transition_->elapsed > transition_->fade.seconds - kFrameTime / 2) finishTransition();
    }
  }
  if (nextScene_) swapScenes();
  freeRemovedNodes();
}

void Director::swapScenes() {
  // A fade still under way is cut short first: its slot is freed, and the running scene is told
  // that it has fully entered before it can be told to exit.
  finishTransition();
  const auto incoming = std::exchange(nextScene_, nullptr);
  if (incoming == scene_) return;

  if (scene_ && nextFade_) {
    transition_ = {.outgoing = scene_, .fade = *nextFade_};
    scene_->startExitTransition();
  } else if (scene_) {
    dismiss(scene_);
  }
  scene_ = incoming;
  scene_->enter();
  if (!transition_) scene_->finishEnterTransition();
}

void Director::finishTransition() {
  if (!transition_) return;
  dismiss(std::exchange(transition_, std::nullopt)->outgoing);
  scene_->finishEnterTransition();
}

void Director::dismiss(const std::shared_ptr<Scene>& scene) {
  scene->leave();
  scene->cleanup();
  keepUntilFrameEnd(scene);
}

void Director::clearScenes() {
  if (transition_) dismiss(std::exchange(transition_, std::nullopt)->outgoing);
  if (scene_) dismiss(scene_);
  scene_ = nullptr;
  replaceScene(nullptr);
  actions_.dropIdleActions();
  freeRemovedNodes();
}

// Each pass moves the list into a temporary, so destructors that call `keepUntilFrameEnd` add to a
// fresh list, which the next pass takes.
void Director::freeRemovedNodes() {
  // A destructor may remove further nodes.
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Director::draw(Renderer& renderer) {
  if (!transition_) {
    if (scene_) Node::drawNode(*scene_, renderer, {}, {});
    return;
  }
  const double progress =
      transition_->fade.seconds > 0 ? transition_->elapsed / transition_->fade.seconds : 1;
  Node::drawNode(progress < 0.5 ? *transition_->outgoing : *scene_, renderer, {}, {});
  // The cover is clear at both ends and opaque in the middle, where the scenes change places:
  // progress 0.25 gives 1 - |0.5 - 1| = 0.5, and 0.5 gives 1.
  const Tint cover{.a = static_cast<float>(1 - std::abs(2 * progress - 1))};
  const auto [width, height] = getVisibleSize();
  renderer.fillRect({0, 0, width, height}, transition_->fade.color, {.tint = cover});
}

}  // namespace sg
