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

  // What a pixel of each coverage gives each pixel of the brush, worked out once for each coverage that
  // occurs.
  std::vector<std::vector<uint8_t>> stamps(256);
  const auto stampOf = [&](uint8_t covered) -> const std::vector<uint8_t>& {
    std::vector<uint8_t>& stamp = stamps[covered];
    if (stamp.empty()) {
      // A partly covered pixel tells how far into it the glyph's edge lies.
      const float edge = radius + static_cast<float>(covered) / 255;
      for (const auto& pixel : brush) {
        const float strength = (edge - pixel.distance) / softness * 255;
        stamp.push_back(strength > 0 ? static_cast<uint8_t>(std::min(strength, 255.0F)) : 0);
      }
    }
    return stamp;
  };
  const auto isFull = [this](ptrdiff_t x, ptrdiff_t y) {
    return x >= 0 && y >= 0 && x < size.width && y < size.height && coverage[y * size.width + x] == 255;
  };
  const auto middle =
      static_cast<size_t>(std::ranges::find(brush, 0.0F, &BrushPixel::distance) - brush.begin());
  const uint8_t* source = coverage.data();
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    for (ptrdiff_t x = 0; x < size.width; ++x, ++source) {
      if (*source == 0) continue;
      uint8_t* corner = &result.coverage[y * result.size.width + x];
      const std::vector<uint8_t>& stamp = stampOf(*source);
      // A full pixel among full neighbours reaches nothing that the neighbour on the way there does not reach
      // as strongly: only itself is its own. Inside a bold glyph, that is most pixels.
      if (*source == 255 && isFull(x - 1, y - 1) && isFull(x, y - 1) && isFull(x + 1, y - 1) &&
          isFull(x - 1, y) && isFull(x + 1, y) && isFull(x - 1, y + 1) && isFull(x, y + 1) &&
          isFull(x + 1, y + 1)) {
        uint8_t& pixel = corner[brush[middle].offset];
        pixel = std::max(pixel, stamp[middle]);
        continue;
      }
      for (size_t i = 0; i < brush.size(); ++i) {
        uint8_t& pixel = corner[brush[i].offset];
        pixel = std::max(pixel, stamp[i]);
      }
    }
  }
  return result;
}

}  // namespace sg
