#pragma once

#include "app/views/alert/guns/TooltipLayer.h"

namespace sg {

struct GunConfig;

/// The tooltip of a gun that has yet to hatch.
class ShopHatchInfoLayer : public TooltipLayer {
 public:
  explicit ShopHatchInfoLayer(const GunConfig& gun);

  /// Hangs to the right of the cell, or stands there where the screen ends.
  void setItemCellRect(Rect cell);
};

}  // namespace sg
