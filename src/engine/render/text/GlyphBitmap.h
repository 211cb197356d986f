#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/Image.h"

namespace sg {

/// What a pixel of each coverage gives each pixel of a round brush, row after row: the same for every glyph
/// spread by one radius and softness, and worked out once for each coverage that occurs.
class BrushStamps {
 public:
  BrushStamps(float radius, float softness);

  const std::vector<float>& getDistances() const { return distances_; }
  const uint8_t* of(uint8_t covered);

 private:
  float radius_;
  float softness_;
  /// From the brush's middle, row after row.
  std::vector<float> distances_;
  std::array<std::vector<uint8_t>, 256> stamps_;
};

/// The stamps of the radii and softnesses in use; a screen's labels use a few.
class BrushStampCache {
 public:
  BrushStamps& stampsFor(float radius, float softness);

 private:
  std::map<std::pair<float, float>, BrushStamps> kept_;
};

/// How much of each pixel a glyph covers, rows from the top, and for a glyph in colours of its own, such as
/// an emoji, those colours.
struct GlyphBitmap {
  PixelSize size;
  /// From the pen to the top left corner, in pixels, y up.
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
  /// Premultiplied, rows from the top; empty for a glyph that the text's colour paints. Its opacities are the
  /// coverage.
  std::vector<Color> colors;

  bool isColored() const { return !colors.empty(); }

  /// The glyph made `radius` pixels fatter all round, its shape alone. Its edge fades over the outermost
  /// `softness` pixels.
  GlyphBitmap spread(float radius, float softness) const;
  GlyphBitmap spread(float radius, float softness, BrushStampCache& cache) const;
};

}  // namespace sg
