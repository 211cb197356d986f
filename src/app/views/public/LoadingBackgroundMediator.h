#pragma once

#include <string>

#include "app/uikit/Mediator.h"
#include "engine/anim/Action.h"

namespace sg {

class FillBar;
class Label;

/// The backdrop of the authorisation and login scenes: the version line, a line of tips and a progress bar.
class LoadingBackgroundMediator : public Mediator {
 public:
  explicit LoadingBackgroundMediator(Node& component);
  ~LoadingBackgroundMediator() override { motion_.stop(); }

  void setTips(const std::string& text);
  /// Moves the bar at an even speed, to arrive in `seconds`. Backwards it jumps.
  void setProgress(double percent, double seconds);
  /// Shows this progress, in the bar and in the tips.
  void updateProgress(double percent);

 private:
  void update(double seconds);

  FillBar* barProgress_;
  Label* labTips_;
  double progress_ = 0;
  double target_ = 0;
  /// In percent a second.
  double speed_ = 0;
  ActionHandle motion_;
};

}  // namespace sg
