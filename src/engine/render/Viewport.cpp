/*
 * Fits the design size to a window with one scale for both directions, and converts between pixels
 * counted down from the top and units counted up from the bottom.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

namespace sg {

Viewport Viewport::fit(const DesignResolution& design, PixelSize window) {
  // At least one pixel each way keeps the divisions below from dividing by zero.
  Viewport viewport{.window = {std::max(window.width, 1), std::max(window.height, 1)}};
  const Vec2 area{viewport.window.width, viewport.window.height};

  // Only a window wider than the design's own shape keeps the design height.
  const auto [width, height] = design.size;
  // Compares the two shapes without dividing. For a 720 by 1280 design, a 1000 by 1000 window is
  // wider: it shows 1280 by 1280 units at 0.78 pixels each.
  if (area.x * height > area.y * width) {
    viewport.policy = ResolutionPolicy::kFixedHeight;
    viewport.visibleSize = {area.x * height / area.y, height};
  } else {
    viewport.visibleSize = {width, area.y * width / area.x};
  }
  viewport.pixelsPerUnit = area.x / viewport.visibleSize.width;
  return viewport;
}

Vec2 Viewport::toDesign(Vec2 pixel) const {
  return Vec2{pixel.x, static_cast<float>(window.height) - pixel.y} / pixelsPerUnit;
}

Vec2 Viewport::toPixel(Vec2 point) const {
  return Vec2{0, window.height} + Vec2{point.x, -point.y} * pixelsPerUnit;
}

}  // namespace sg
