#pragma once

#include <optional>

#include "app/views/SceneRootLayer.h"
#include "app/views/public/LoadingBackgroundMediator.h"

namespace sg {

/// What the login scene shows: the title picture and a progress bar.
class LoginSceneRootLayer : public SceneRootLayer {
 public:
  using SceneRootLayer::SceneRootLayer;

  void setProgressValueTo(double fraction, double seconds) {
    background_->setProgress(fraction * 100, seconds);
  }

 private:
  void init() override;

  std::optional<LoadingBackgroundMediator> background_;
};

}  // namespace sg
