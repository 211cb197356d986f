#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace sg {

enum class TextAlign { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kCenter, kBottom };

struct TextFormat {
  /// How far a character moves the pen.
  std::function<float(char32_t)> advance;
  /// Makes each sequence of characters that is drawn as one picture one character, which a line keeps whole
  /// and measures once. None where it is not given.
  std::function<std::u32string(std::u32string)> joinSequences;
  /// The height of one line alone, and the step from one line to the next.
  float lineBox = 0;
  float lineHeight = 0;
  /// Lines wrap at a width above 0. A side that is 0 takes the text's own extent.
  Size box;
  bool wraps = true;
  TextAlign align = TextAlign::kLeft;
  VerticalAlign valign = VerticalAlign::kTop;
};

struct TextLine {
  std::u32string text;
  /// The bottom left corner of the line's box.
  Vec2 origin{0, 0};
  float width = 0;
};

/// Whether a line may end after `before` and the next begin with `after`: not before closing punctuation, not
/// after opening punctuation, and within a run of Latin letters only at a space.
bool canBreakBetween(char32_t before, char32_t after);

struct TextLayout {
  std::vector<TextLine> lines;
  /// The box, with its free sides filled in.
  Size size;
  /// What the lines take up, which may be more than the box.
  Size extent;
  /// Added after every character, as `advance` of the format did.
  float letterSpacing = 0;
};

/// Breaks lines between Chinese characters and between words, and keeps punctuation with what it belongs to.
/// Bytes that are no UTF-8 become replacement characters.
TextLayout layOutText(std::string_view text, const TextFormat& format);

}  // namespace sg
