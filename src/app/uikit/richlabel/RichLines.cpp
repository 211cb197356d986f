#include "app/uikit/richlabel/RichLines.h"

#include <algorithm>

namespace sg {
namespace {

/// The width at which a line wraps when none is set.
constexpr float kNoLimit = 999999999999.0F;

/// Wraps element by element: a `div` between any two characters, a run or a picture as a whole. An element
/// wider than the limit stands alone on its line, and when it opens a line that line stays empty.
std::vector<RichLine> breakLines(std::span<const RichBox> boxes, const RichLineOptions& options) {
  const float limit = options.maxWidth > 0 ? options.maxWidth : kNoLimit;
  std::vector<RichLine> lines(kLeastRichLines);
  size_t current = 0;
  float width = 0;
  size_t count = 0;
  for (size_t index = 0; index < boxes.size(); ++index) {
    const RichBox& box = boxes[index];
    ++count;
    width += box.size.width;
    const bool wraps = width + static_cast<float>(count - 1) * options.charSpace > limit;
    if (wraps) {
      ++current;
      width = box.size.width;
      count = 1;
    }
    while (lines.size() <= current) lines.push_back({.first = index});
    RichLine& line = lines[current];
    if (line.count == 0) line.first = index;
    ++line.count;
    line.height = std::max(line.height, box.size.height);
    if (box.isLineBreak && !wraps) {
      ++current;
      width = 0;
      count = 0;
    }
  }
  return lines;
}

/// Places a line under `top` with its point of alignment at x = 0, and answers its width.
float placeLine(std::span<const RichBox> boxes, std::span<Vec2> positions, float top, float height,
                const RichLineOptions& options) {
  float width = 0;
  float x = 0;
  float subLines = 0;
  for (size_t index = 0; index < boxes.size(); ++index) {
    const Size size = boxes[index].size;
    positions[index] = {x + size.width / 2,
                        top - (1 - options.align.y) * height - subLines * boxes[index].unscaledHeight};
    width = std::max(width, x + size.width);
    x += size.width + options.charSpace;
    if (options.type == RichLayoutType::kDiv1 && boxes[index].hasLineBreak) {
      x = 0;
      ++subLines;
    }
  }
  for (Vec2& position : positions) position.x -= options.align.x * width;
  return width;
}

}  // namespace

RichLines layOutRichLines(std::span<const RichBox> boxes, const RichLineOptions& options) {
  RichLines laid{.lines = breakLines(boxes, options), .positions = std::vector<Vec2>(boxes.size())};
  float top = 0;
  for (const RichLine& line : laid.lines) {
    const float width =
        placeLine(boxes.subspan(line.first, line.count),
                  std::span(laid.positions).subspan(line.first, line.count), top, line.height, options);
    laid.size.width = std::max(laid.size.width, width);
    top -= line.height + options.lineSpace;
  }
  laid.size.height = -top - options.lineSpace;
  for (Vec2& position : laid.positions) position += Vec2{options.align.x * laid.size.width, laid.size.height};
  return laid;
}

}  // namespace sg
