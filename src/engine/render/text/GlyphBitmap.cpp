#include "engine/render/text/GlyphBitmap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sg {
namespace {

/// One row of a round brush: where it starts from the brush's top left corner, and how far from the brush's
/// middle each of its pixels lies.
struct BrushRow {
  int offset;
  std::vector<float> distances;
};

std::vector<BrushRow> roundBrush(int reach, float radius, int stride) {
  std::vector<BrushRow> brush;
  for (int y = -reach; y <= reach; ++y) {
    BrushRow row{0, {}};
    for (int x = -reach; x <= reach; ++x) {
      const auto distance = static_cast<float>(std::hypot(x, y));
      if (distance >= radius + 1) continue;
      if (row.distances.empty()) row.offset = (y + reach) * stride + x + reach;
      row.distances.push_back(distance);
    }
    if (!row.distances.empty()) brush.push_back(std::move(row));
  }
  return brush;
}

/// Raises each pixel of a row to what the stamp gives it; a loop that the compiler can do many pixels at
/// once.
void raise(uint8_t* pixels, const uint8_t* stamp, size_t count) {
  for (size_t i = 0; i < count; ++i) pixels[i] = std::max(pixels[i], stamp[i]);
}

}  // namespace

BrushStamps::BrushStamps(float radius, float softness) : radius_(radius), softness_(softness) {
  // The stride does not change the distances, nor their order.
  for (const BrushRow& row : roundBrush(static_cast<int>(std::ceil(radius)), radius, 0))
    distances_.insert(distances_.end(), row.distances.begin(), row.distances.end());
}

const uint8_t* BrushStamps::of(uint8_t covered) {
  std::vector<uint8_t>& stamp = stamps_[covered];
  if (stamp.empty()) {
    // A partly covered pixel tells how far into it the glyph's edge lies.
    const float edge = radius_ + static_cast<float>(covered) / 255;
    stamp.reserve(distances_.size());
    for (const float distance : distances_) {
      const float strength = (edge - distance) / softness_ * 255;
      stamp.push_back(strength > 0 ? static_cast<uint8_t>(std::min(strength, 255.0F)) : 0);
    }
  }
  return stamp.data();
}

BrushStamps& BrushStampCache::stampsFor(float radius, float softness) {
  constexpr size_t kMostKept = 16;
  if (kept_.size() > kMostKept) kept_.clear();
  return kept_.try_emplace({radius, softness}, radius, softness).first->second;
}

GlyphBitmap GlyphBitmap::spread(float radius, float softness) const {
  BrushStampCache cache;
  return spread(radius, softness, cache);
}

GlyphBitmap GlyphBitmap::spread(float radius, float softness, BrushStampCache& cache) const {
  const auto reach = static_cast<int>(std::ceil(radius));
  GlyphBitmap result{{size.width + 2 * reach, size.height + 2 * reach}, left - reach, top + reach};
  result.coverage.resize(static_cast<size_t>(result.size.width) * result.size.height);
  // A row for every height from the brush's top to its bottom, each as wide on both sides of its middle.
  const auto brush = roundBrush(reach, radius, result.size.width);
  const auto middleRow = static_cast<size_t>(reach);
  std::vector<size_t> rowStarts;
  size_t rowStart = 0;
  for (const BrushRow& row : brush)
    rowStarts.push_back(std::exchange(rowStart, rowStart + row.distances.size()));

  BrushStamps& stamps = cache.stampsFor(radius, softness);
  const uint8_t* source = coverage.data();
  for (ptrdiff_t y = 0; y < size.height; ++y) {
    for (ptrdiff_t x = 0; x < size.width; ++x, ++source) {
      const uint8_t covered = *source;
      if (covered == 0) continue;
      // A neighbour covered at least as much reaches every pixel beyond it at least as strongly, being nearer
      // to it: the pixel gives only what lies on its own side of such neighbours. Inside a bold glyph, that
      // is itself alone.
      const bool isLeftAsCovered = x > 0 && source[-1] >= covered;
      const bool isRightAsCovered = x + 1 < size.width && source[1] >= covered;
      const bool isUpAsCovered = y > 0 && source[-size.width] >= covered;
      const bool isDownAsCovered = y + 1 < size.height && source[size.width] >= covered;
      uint8_t* corner = &result.coverage[y * result.size.width + x];
      const uint8_t* stamp = stamps.of(covered);
      const size_t lastRow = isDownAsCovered ? middleRow : brush.size() - 1;
      for (size_t r = isUpAsCovered ? middleRow : 0; r <= lastRow; ++r) {
        const BrushRow& row = brush[r];
        const size_t middle = row.distances.size() / 2;
        const size_t from = isLeftAsCovered ? middle : 0;
        const size_t to = isRightAsCovered ? middle + 1 : row.distances.size();
        raise(corner + row.offset + from, stamp + rowStarts[r] + from, to - from);
      }
    }
  }
  return result;
}

}  // namespace sg
