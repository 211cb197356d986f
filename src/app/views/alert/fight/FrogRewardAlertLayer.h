#pragma once

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

/// The frog's reward. The frog has no place on this board, so the popup has nothing to show.
class FrogRewardAlertLayer : public AlertLayerBase {
 public:
  FrogRewardAlertLayer() : AlertLayerBase({}) {}
};

}  // namespace sg
