/*
 * Turns a download's status, percentage and text into pictures on nodes that the given root
 * already holds. Each call of show refreshes the fill and the text, while frames, icon and
 * animations are touched only when the status number changes. The top bar adds a glow, dimming and
 * a callback to that second step.
 */
#include "launch/views/public/ProgressBar.h"

#include <utility>

#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "launch/utils/LaunchNodeEx.h"

namespace sg::launch {
namespace {

constexpr float kIconRestY = 29;
constexpr float kIconLift = 5;
constexpr double kBobTime = 0.3;
constexpr double kBlinkTime = 0.5;
constexpr double kDimDelay = 2;
constexpr int kDimOpacity = 150;
constexpr int kOpaque = 255;

// A finished download is not counted as stopped, so it keeps the green pictures.
bool isStopped(BarState state) {
  return state == BarState::kFailed || state == BarState::kPaused;
}

// Idle, ready and moving share the arrow; showIcon hides it for idle and bobs it for moving.
std::string_view iconOf(BarState state) {
  switch (state) {
    case BarState::kFinished: return "#launch_update_icon_finish.png";
    case BarState::kFailed: return "#launch_update_icon_error.png";
    case BarState::kPaused: return "#launch_update_icon_stop.png";
    default: return "#launch_update_icon_down_jt.png";
  }
}

}  // namespace

void ProgressBar::show(int status, BarState state, double percent, std::string_view text) {
  root_.view<FillBar>("LoadingBar_progress")->setPercent(static_cast<float>(percent));
  root_.view<Label>("Text_progress")->setString(text);
  // The status starts empty, so the first call always sets the pictures. Later calls with the same
  // status skip this, or each progress update would start the bobbing over.
  if (status != status_) showState(state, std::exchange(status_, status).has_value());
}

void ProgressBar::showState(BarState state, bool /*hadStatus*/) {
  root_.view<Sprite>("LoadingBar_progress")
      ->setSpriteFrame(isStopped(state) ? images_.stopped : images_.going);
  root_.view<Sprite>("Image_progress_Bg")
      ->setSpriteFrame(isStopped(state) ? "#launch_update_progress_red_bg.png"
                                        : "#launch_update_progress_green_bg.png");
  showIcon(state);
}

void ProgressBar::showIcon(BarState state) {
  const bool moves = state == BarState::kMoving;
  root_.view("Sprite_download_bottom")->setVisible(moves);

  auto* icon = root_.view<Sprite>("Sprite_status");
  icon->setVisible(state != BarState::kIdle);
  icon->setSpriteFrame(iconOf(state));
  icon->stopAllActions();
  // The bob moves by offsets, so it needs a fixed start: from 34 down to 29 and back, 0.6 s a
  // round. The old action is stopped first, or two would add up.
  icon->setPositionY(moves ? kIconRestY + kIconLift : kIconRestY);
  if (moves) {
    icon->runAction(
        repeatForever(sequence(moveBy(kBobTime, {0, -kIconLift}), moveBy(kBobTime, {0, kIconLift}))));
  }
}

TopProgressBar::TopProgressBar(Node& root, std::function<void()> onClicked, std::function<void()> onEnded)
    : ProgressBar(root, {.going = "#launch_update_progress_green_short.png",
                         .stopped = "#launch_update_progress_red_short.png"}),
      onEnded_(std::move(onEnded)) {
  setLaunchClickHandler(*root.view<Widget>("Panel_progress"), {.onClick = std::move(onClicked)});
}

void TopProgressBar::showState(BarState state, bool hadStatus) {
  ProgressBar::showState(state, hadStatus);
  const bool hasEnded = isStopped(state) || state == BarState::kFinished;

  auto* glow = root_.view<Sprite>("Image_progress_grow");
  glow->setSpriteFrame(isStopped(state) ? "#launch_update_progress_red_glow.png"
                                        : "#launch_update_progress_green_glow.png");
  glow->setVisible(hasEnded);

  Node* panel = root_.view("Panel_progress");
  if (hasEnded) {
    // The blink is started once and then runs for good; when a download resumes, the glow is
    // merely hidden. A second start would set two fades against each other.
    if (!std::exchange(isBlinking_, true))
      glow->runAction(repeatForever(sequence(fadeOut(kBlinkTime), fadeIn(kBlinkTime))));
    panel->setOpacity(kOpaque);
    // A bar first shown after the download has ended reports nothing, since it did not see the
    // change.
    if (hadStatus) onEnded_();
  } else if (panel->getOpacity() == kOpaque) {
    // A dimming under way is started again; a bar that has dimmed stays so.
    panel->stopAllActions();
    // Opacity drops from 255 to 150 in one step, two seconds after the last status change that
    // found the panel opaque. Progress within one status does not put it off.
    panel->performWithDelay([panel] { panel->setOpacity(kDimOpacity); }, kDimDelay);
  }
}

}  // namespace sg::launch
