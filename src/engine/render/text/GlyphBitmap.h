#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Image.h"

namespace sg {

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphBitmap {
  PixelSize size;
  /// From the pen to the top left corner, in pixels, y up.
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;

  /// The glyph made `radius` pixels fatter all round. Its edge fades over the outermost `softness` pixels.
  GlyphBitmap spread(float radius, float softness) const;
};

}  // namespace sg
