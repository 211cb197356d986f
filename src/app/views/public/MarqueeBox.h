#pragma once

#include <optional>

#include "app/uikit/ViewBase.h"

namespace sg {

class RichLabel;

struct MarqueeOptions {
  /// Units a frame.
  float speed = 1;
  /// Unless given, 32 high and 240 narrower than the screen.
  std::optional<Size> size;
};

/// The announcement strip, anchored at its bottom left corner. It is unseen while it has nothing to say; once
/// started, it looks for new lines for as long as it lives.
class MarqueeBox : public NodeBase {
 public:
  explicit MarqueeBox(const MarqueeOptions& options = {});

  /// Scrolls the next lines through, or looks again in a while.
  void showMessage();
  void stopScroll();
  /// Drops the text and goes on as if it had scrolled out.
  void clearShowContent();
  bool isShowing() const { return bg_->isVisible(); }
  void setSpeed(float speed) { speed_ = speed; }

 private:
  void startMsgCheck();
  void onScroll();

  float speed_;
  Node* bg_;
  RichLabel* label_;
};

}  // namespace sg
