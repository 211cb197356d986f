#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace sg {

enum class ResolutionPolicy { kFixedWidth, kFixedHeight };

/// The size that screens are designed for. A narrower screen keeps its width and shows more height; a wider
/// one keeps its height and shows more width.
struct DesignResolution {
  Size size{720, 1280};
  /// Width by height. Beyond these shapes, which no phone or tablet has, the window gets black bars.
  float minAspect = 0.4F;
  float maxAspect = 0.75F;
};

/// How design units lie on a window's pixels.
struct Viewport {
  PixelSize window;
  /// The part of the window that shows the game; it is centred.
  PixelSize area;
  Size visibleSize;
  float pixelsPerUnit = 1;
  ResolutionPolicy policy = ResolutionPolicy::kFixedWidth;

  static Viewport fit(const DesignResolution& design, PixelSize window);

  int left() const { return (window.width - area.width) / 2; }
  int bottom() const { return (window.height - area.height) / 2; }
  /// Window pixels count from the top left.
  Vec2 toDesign(Vec2 pixel) const;
  Vec2 toPixel(Vec2 point) const;
};

}  // namespace sg
