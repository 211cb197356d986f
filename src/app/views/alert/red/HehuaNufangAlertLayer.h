#pragma once

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

/// The lotus nursery, where red diamonds would grow. Nothing grows there yet, so the popup shows nothing.
class HehuaNufangAlertLayer : public AlertLayerBase {
 public:
  HehuaNufangAlertLayer() : AlertLayerBase({}) {}
};

}  // namespace sg
