#pragma once

#include "launch/views/Mediator.h"

namespace sg {
class Label;
}

namespace sg::launch {

/// The background of every launch screen: the title picture, the version line and the loading bar.
class SceneBackgroundMediator : public Mediator {
 public:
  explicit SceneBackgroundMediator(Node& component);

  /// Fills the bar evenly up to `percent`. A step back shows at once.
  void setProgress(double percent, double seconds);

 private:
  void updateProgress(double percent);

  Size barSize_;
  Node* progressImage_;
  Label* pointText_;
  double currentProgress_ = 0;
};

}  // namespace sg::launch
