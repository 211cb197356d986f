#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "app/uikit/richlabel/LabelParser.h"
#include "engine/base/Geometry.h"

namespace sg {

/// What line layout needs to know of one character, run or picture.
struct RichBox {
  Size size;                  ///< The bounding box: scale and rotation included.
  float unscaledHeight = 0;   ///< The height of its own content, which steps it down after ends of sub-lines.
  bool isLineBreak = false;   ///< The element is one line-break character.
  bool hasLineBreak = false;  ///< Its text holds a line break anywhere.
};

struct RichLineOptions {
  RichLayoutType type = RichLayoutType::kDiv;
  float maxWidth = 0;  ///< 0 or less never wraps.
  float lineSpace = 0;
  float charSpace = 0;
  Vec2 align{0, 0.5f};  ///< Of lines in the widest one, and of elements in the height of their line.
};

struct RichLine {
  size_t first = 0;
  size_t count = 0;
  float height = 0;
};

/// Lines that a layout always has, empty or not.
inline constexpr size_t kLeastRichLines = 3;

struct RichLines {
  /// Never fewer than three, and the empty ones add their line space: layouts count on that margin.
  std::vector<RichLine> lines;
  /// For each box, where the point (0.5, align.y) of it goes, from the bottom left of `size`.
  std::vector<Vec2> positions;
  Size size;
};

RichLines layOutRichLines(std::span<const RichBox> boxes, const RichLineOptions& options);

}  // namespace sg
