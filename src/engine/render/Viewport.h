#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace sg {

enum class ResolutionPolicy { kFixedWidth, kFixedHeight };

/// The size that screens are designed for. A narrower screen keeps its width and shows more height; a wider
/// one keeps its height and shows more width.
struct DesignResolution {
  Size size{720, 1280};
};

/// How design units lie on a window's pixels. The game fills the whole window, whatever its shape.
struct Viewport {
  PixelSize window;
  Size visibleSize;
  float pixelsPerUnit = 1;
  ResolutionPolicy policy = ResolutionPolicy::kFixedWidth;

  static Viewport fit(const DesignResolution& design, PixelSize window);

  /// Window pixels count from the top left.
  Vec2 toDesign(Vec2 pixel) const;
  Vec2 toPixel(Vec2 point) const;
};

}  // namespace sg
