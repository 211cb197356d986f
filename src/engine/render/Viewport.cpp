#include "engine/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace sg {

Viewport Viewport::fit(const DesignResolution& design, PixelSize window) {
  Viewport viewport{.window = {std::max(window.width, 1), std::max(window.height, 1)}};
  const Vec2 available{viewport.window.width, viewport.window.height};
  const Vec2 area{std::min(available.x, std::ceil(available.y * design.maxAspect)),
                  std::min(available.y, std::ceil(available.x / design.minAspect))};
  viewport.area = {static_cast<int>(area.x), static_cast<int>(area.y)};

  const auto [width, height] = design.size;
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
  return Vec2{pixel.x - static_cast<float>(left()), static_cast<float>(window.height - bottom()) - pixel.y} /
         pixelsPerUnit;
}

Vec2 Viewport::toPixel(Vec2 point) const {
  return Vec2{left(), window.height - bottom()} + Vec2{point.x, -point.y} * pixelsPerUnit;
}

}  // namespace sg
