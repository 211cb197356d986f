#pragma once

#include <string>
#include <utility>

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

/// A small popup that dims nothing. A touch outside closes it and goes on to what lies below.
class TooltipLayer : public AlertLayerBase {
 protected:
  explicit TooltipLayer(std::string layout)
      : AlertLayerBase({.layout = std::move(layout), .enableOutside = true, .dim = Color::rgb(0x000000, 0)}) {
    getBlockLayer()->setIsTouchFalse(true);
  }
};

}  // namespace sg
