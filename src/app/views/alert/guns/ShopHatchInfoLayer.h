#pragma once

#include "app/views/alert/guns/TooltipLayer.h"

namespace sg {

/// The gun that is about to hatch.
struct HatchInfoData {
  int level = 0;
  int type = 1;
  int picId = 0;
};

/// The tooltip of a gun that has yet to hatch: its figure at ease, and how much it eats.
class ShopHatchInfoLayer : public TooltipLayer {
 public:
  explicit ShopHatchInfoLayer(const HatchInfoData& data);

  /// Hangs to the right of the cell, or stands there where the screen ends.
  void setItemCellRect(Rect cell);
};

}  // namespace sg
