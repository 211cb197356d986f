/*
 * Gives a widget the press, release and cancel behaviour of a launcher button. One touch handler
 * feeds each phase into a small state machine, whose shared state holds the callbacks, the resting
 * scale and the lock that follows a release.
 */
#include "launch/utils/LaunchNodeEx.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/anim/Actions.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/widgets/Widget.h"

namespace sg::launch {
namespace {

constexpr double kScaleTime = 0.1;
constexpr float kPressedScale = 1.05F;
// Must stay longer than kScaleTime: a scaling button's click waits at the end of its 0.1 s shrink,
// and the unlock stops the widget's actions, a pending click included.
constexpr double kClickLockTime = 0.2;

/// Kept with the widget's touch handler, so it lives as long as the widget.
struct ClickState {
  LaunchClickHandlers handlers;
  /// The scale when the last press began.
  std::optional<Vec2> oldScale;
  /// From a release until the lock ends.
  bool isActioin = false;
  Timer unlock;
};

void call(const std::function<void()>& handler) {
  if (handler) handler();
}

ActionPtr scaleBack(const ClickState& state, std::function<void()> then) {
  const Vec2 scale = state.oldScale.value_or(Vec2{1, 1});
  return sequence(scaleTo(kScaleTime, scale.x, scale.y), sg::call(std::move(then)));
}

void follow(Widget& widget, ClickState& state, WidgetTouch phase) {
  if (state.isActioin) return;
  const bool scales = !state.handlers.noScale;
  switch (phase) {
    case WidgetTouch::kBegan:
      call(state.handlers.onPress);
      widget.stopAllActions();
      // A cancel sets no lock, so a new press can come in mid-shrink. Without this reset a button
      // caught at 1.03 would take that as its resting scale and creep larger with each such press.
      if (state.oldScale) widget.setScale(state.oldScale->x, state.oldScale->y);
      if (scales) {
        state.oldScale = Vec2{widget.getScaleX(), widget.getScaleY()};
        widget.runAction(
            scaleTo(kScaleTime, state.oldScale->x * kPressedScale, state.oldScale->y * kPressedScale));
      }
      break;
    case WidgetTouch::kMoved: call(state.handlers.onMove); break;
    case WidgetTouch::kEnded:
      if (scales) {
        widget.runAction(scaleBack(state, [&state] { call(state.handlers.onClick); }));
      } else {
        call(state.handlers.onClick);
      }
      state.isActioin = true;
      state.unlock = gScheduler->after(kClickLockTime, [&widget, &state] {
        widget.stopAllActions();
        state.isActioin = false;
      });
      break;
    case WidgetTouch::kCancelled:
      call(state.handlers.onCancel);
      if (scales) widget.runAction(scaleBack(state, [&widget] { widget.stopAllActions(); }));
      break;
  }
}

}  // namespace

void setLaunchClickHandler(Widget& widget, LaunchClickHandlers handlers) {
  // The handler owns the state; the click action and the unlock timer hold plain references to it.
  auto state = std::make_shared<ClickState>(ClickState{.handlers = std::move(handlers)});
  widget.setTouchHandler([&widget, state](WidgetTouch phase) { follow(widget, *state, phase); });
}

}  // namespace sg::launch
