#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Scheduler.h"
#include "engine/scene/Node.h"

namespace sg {

class ImageView;

/// Plays a click's sound by its bare name. The application publishes it; without one, clicks are silent.
using ClickSound = std::function<void(const std::string& name)>;
inline ClickSound* gClickSound = nullptr;

struct ClickOptions {
  /// Added to the widget's scale while it is pressed.
  float scaleDelta = -0.05F;
  /// Empty for a silent click.
  std::string sound = "click";
  std::function<void()> touchBegan;
};

/// A press that is lifted outside the widget is cancelled.
enum class WidgetTouch { kBegan, kMoved, kEnded, kCancelled };

/// A box with an optional background picture, anchored at its centre. With touch on, it takes the touches
/// that fall on it while it can be seen and is enabled.
class Widget : public Node {
 public:
  Widget();

  /// Stretched over the widget, and nine-sliced if the frame has caps.
  void setBackground(std::string_view source);
  void sizeToBackground();
  ImageView* getBackground() const { return background_; }

  bool isEnabled() const { return isEnabled_; }
  /// A disabled widget and the widgets inside it let touches pass. Sets the brightness too.
  void setEnabled(bool isEnabled);
  bool isBright() const { return isBright_; }
  /// Only the look: a button that isn't bright is grey, and still answers.
  void setBright(bool isBright);
  bool isTouchEnabled() const { return isTouchEnabled_; }
  void setTouchEnabled(bool isEnabled) { isTouchEnabled_ = isEnabled; }
  void setSwallowTouches(bool swallows) { listener_->swallows = swallows; }
  bool isPressed() const { return isPressed_; }

  /// Whether a touch at this point of the scene would be the widget's.
  bool hitTest(Vec2 worldPoint) const;

  /// Turns touch on. The widget shrinks while pressed; a release on it calls back, sounds, and makes it deaf
  /// for 0.2 s, so that a double tap counts once.
  void setClickHandler(std::function<void()> touchEnded, ClickOptions options = {});
  /// The bare phases of each press, in place of a click handler. Turns touch on.
  void setTouchHandler(std::function<void(WidgetTouch)> handler);

 protected:
  /// The brightness changed, or the finger came onto the widget or left it.
  virtual void onLookChanged() {}
  /// A press was lifted on the widget. Runs before the handler.
  virtual void onTap(Vec2 /*worldPoint*/) {}

  /// Shows the picture for the present look; `normal` stands in for an empty one.
  void showBackground(std::string_view normal, std::string_view pressed, std::string_view dim);

  void onExit() override;
  NodePtr cloneSelf() const override;
  /// Gives `copy` this widget's background and switches. Handlers are not copied.
  NodePtr withSameWidget(std::shared_ptr<Widget> copy) const;

 private:
  bool answersTouches() const;
  bool holdsFinger(const Touch& touch) const;
  void setPressed(bool isPressed);
  void report(WidgetTouch phase);
  void followClick(WidgetTouch phase, const std::function<void()>& touchEnded, const ClickOptions& options);
  void restoreScale();

  ImageView* background_;
  TouchListener* listener_;
  std::function<void(WidgetTouch)> handler_;
  /// The scale to return to, during a press.
  std::optional<Vec2> oldScale_;
  Timer clickLock_;
  bool isEnabled_ = true;
  bool isBright_ = true;
  bool isTouchEnabled_ = false;
  bool isPressed_ = false;
};

}  // namespace sg
