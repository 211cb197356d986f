#include "app/uikit/richlabel/RichLines.h"

#include <algorithm>

#include "engine/render/text/TextLayout.h"

namespace sg {
namespace {

constexpr size_t kLeastLines = 3;

bool mayBreakBefore(std::span<const RichBox> boxes, size_t index) {
  const char32_t before = boxes[index - 1].last;
  const char32_t after = boxes[index].first;
  return before == 0 || after == 0 || canBreakBetween(before, after);
}

/// Where the line that overflows at `index` should end, so that no line starts with closing punctuation or a
/// piece of a word: the characters before it go down with it, unless that would leave the line empty.
size_t wrapPoint(std::span<const RichBox> boxes, size_t lineFirst, size_t index) {
  for (size_t start = index; start > lineFirst; --start) {
    if (mayBreakBefore(boxes, start)) return start;
  }
  return index;
}

float heightOf(std::span<const RichBox> boxes) {
  float height = 0;
  for (const RichBox& box : boxes) height = std::max(height, box.size.height);
  return height;
}

std::vector<RichLine> breakLines(std::span<const RichBox> boxes, const RichLineOptions& options) {
  std::vector<RichLine> lines(1);
  float width = 0;
  for (size_t index = 0; index < boxes.size(); ++index) {
    const RichBox& box = boxes[index];
    width += box.size.width;
    const float spacing = static_cast<float>(lines.back().count) * options.charSpace;
    const bool wraps = options.maxWidth > 0 && width + spacing > options.maxWidth && lines.back().count > 0;
    if (wraps) {
      RichLine& full = lines.back();
      const size_t start = wrapPoint(boxes, full.first, index);
      full.count = start - full.first;
      full.height = heightOf(boxes.subspan(full.first, full.count));
      lines.push_back({.first = start, .count = index - start});
      lines.back().height = heightOf(boxes.subspan(start, index - start));
      width = 0;
      for (const RichBox& carried : boxes.subspan(start, index - start + 1)) width += carried.size.width;
    }
    ++lines.back().count;
    lines.back().height = std::max(lines.back().height, box.size.height);
    if (box.isLineBreak && !wraps && index + 1 < boxes.size()) {
      lines.push_back({.first = index + 1});
      width = 0;
    }
  }
  if (lines.size() < kLeastLines) lines.resize(kLeastLines);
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
    positions[index] = {x + size.width / 2, top - (1 - options.align.y) * height - subLines * size.height};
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
