#include "engine/render/text/GlyphBitmap.h"

#include <algorithm>
#include <cmath>

namespace sg {
namespace {

/// A pixel of a round brush: where it lies from the brush's top left corner, and how far from its middle.
struct BrushPixel {
  int offset;
  float distance;
};

std::vector<BrushPixel> roundBrush(int reach, float radius, int stride) {
  std::vector<BrushPixel> brush;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const auto distance = static_cast<float>(std::hypot(x, y));
      if (distance < radius + 1) brush.push_back({(y + reach) * stride + x + reach, distance});
    }
  }
  return brush;
}

}  // namespace

GlyphBitmap GlyphBitmap::spread(float radius, float softness) const {
  const auto reach = static_cast<int>(std::ceil(radius));
  GlyphBitmap result{{size.width + 2 * reach, size.height + 2 * reach}, left - reach, top + reach};
  result.coverage.resize(static_cast<size_t>(result.size.width) * result.size.height);
  const auto brush = roundBrush(reach, radius, result.size.width);

  const auto strengthAt = [radius, softness](uint8_t covered, float distance) {
    // A partly covered pixel tells how far into it the glyph's edge lies.
    const float edge = radius + static_cast<float>(covered) / 255;
    return (edge - distance) / softness * 255;
  };
  const auto isFull = [this](ptrdiff_t x, ptrdiff_t y) {
    return x >= 0 && y >= 0 && x < size.width && y < size.height && coverage[y * size.width + x] == 255;
  };
  const uint8_t* source = coverage.data();
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    for (ptrdiff_t x = 0; x < size.width; ++x, ++source) {
      if (*source == 0) continue;
      uint8_t* corner = &result.coverage[y * result.size.width + x];
      // A full pixel among full neighbours reaches nothing that the neighbour on the way there does not reach as
      // strongly: only itself is its own. Inside a bold glyph, that is most pixels.
      if (*source == 255 && isFull(x - 1, y - 1) && isFull(x, y - 1) && isFull(x + 1, y - 1) &&
          isFull(x - 1, y) && isFull(x + 1, y) && isFull(x - 1, y + 1) && isFull(x, y + 1) &&
          isFull(x + 1, y + 1)) {
        uint8_t& middle = corner[reach * result.size.width + reach];
        const float strength = strengthAt(255, 0);
        if (strength > middle) middle = static_cast<uint8_t>(std::min(strength, 255.0F));
        continue;
      }
      for (const auto& [offset, distance] : brush) {
        const float strength = strengthAt(*source, distance);
        if (strength > corner[offset]) corner[offset] = static_cast<uint8_t>(std::min(strength, 255.0F));
      }
    }
  }
  return result;
}

}  // namespace sg
