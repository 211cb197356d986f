/*
 * Turns UTF-8 text into lines placed in a box. layOutText decodes and cleans the characters,
 * splits them at newlines and hands each paragraph to addParagraph, which cuts off one line after
 * another at the length fittingLength finds. The box's free sides come from the finished lines, so
 * alignment runs last, from the top line down with y pointing up.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace sg {
namespace {

// The space is in this list so that it stays at the end of the line before a break, where
// addParagraph can trim it.
constexpr std::u32string_view kNeverStartsLine = U" ,.;:!?%)]}，。、；：！？％）］｝》〉」』】〕”’…～";
constexpr std::u32string_view kNeverEndsLine = U"([{（［｛《〈「『【〔“‘￥¥";
constexpr char32_t kFirstIdeographic = 0x2e80;
/// A text measured for a box must fit that box again, whatever the rounding.
constexpr float kWidthTolerance = 0.01F;

/// How many characters of `text` go on one line: at least one, and a word is cut only when it fills the line.
size_t fittingLength(std::u32string_view text, const TextFormat& format) {
  if (!format.wraps || format.box.width <= 0) return text.size();
  float width = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && canBreakBetween(text[i - 1], text[i])) lastBreak = i;
    width += format.advance(text[i]);
    // A space may overhang the box without forcing a break. With a box 50 wide and advances of 10,
    // "hello world" passes 50 at the space, goes on, and breaks at the w with lastBreak 6. The
    // test for i > 0 keeps a character wider than the box on a line of its own, so addParagraph's
    // loop ends.
    if (i > 0 && text[i] != U' ' && width > format.box.width + kWidthTolerance)
      return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

// The body runs once even for an empty paragraph, so a blank line keeps its height.
void addParagraph(std::u32string_view text, const TextFormat& format, std::vector<TextLine>& lines) {
  do {
    TextLine line{.text = std::u32string(text.substr(0, fittingLength(text, format)))};
    // The prefix goes before the trimming, while the line still has its full length; otherwise the
    // trimmed spaces would open the next line. A paragraph's last line keeps its trailing spaces,
    // and they count in its width.
    text.remove_prefix(line.text.size());
    while (!text.empty() && line.text.ends_with(U' ')) line.text.pop_back();
    for (const char32_t character : line.text) line.width += format.advance(character);
    lines.push_back(std::move(line));
  } while (!text.empty());
}

/// The share of the spare room that goes before the text.
float leadingShare(TextAlign align) {
  return align == TextAlign::kLeft ? 0 : align == TextAlign::kCenter ? 0.5F : 1;
}

float leadingShare(VerticalAlign align) {
  return align == VerticalAlign::kTop ? 0 : align == VerticalAlign::kCenter ? 0.5F : 1;
}

}  // namespace

bool canBreakBetween(char32_t before, char32_t after) {
  if (kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
  return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

TextLayout layOutText(std::string_view text, const TextFormat& format) {
  std::u32string characters = decodeUtf8(text);
  std::ranges::replace(characters, U'\t', U' ');
  // Tabs have become spaces by now, or they would be dropped here. A carriage return goes, so CR
  // LF counts as one newline.
  std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
  if (format.joinSequences) characters = format.joinSequences(std::move(characters));

  TextLayout layout;
  // A start equal to the size is still a paragraph: "a\n" gives two lines, the second empty. Empty
  // text gives none.
  for (size_t start = 0; !characters.empty() && start <= characters.size();) {
    const size_t end = std::min(characters.find(U'\n', start), characters.size());
    addParagraph(std::u32string_view(characters).substr(start, end - start), format, layout.lines);
    start = end + 1;
  }
  if (!layout.lines.empty()) {
    layout.extent = {std::ranges::max_element(layout.lines, {}, &TextLine::width)->width,
                     format.lineBox + format.lineHeight * static_cast<float>(layout.lines.size() - 1)};
  }
  layout.size = {format.box.width > 0 ? format.box.width : layout.extent.width,
                 format.box.height > 0 ? format.box.height : layout.extent.height};

  // A box 100 high around lines of 40, centred, puts the top at 100 - 60 * 0.5 = 70. Text larger
  // than its box makes the spare room negative, and centred text then sticks out equally on both
  // sides.
  float top = layout.size.height - (layout.size.height - layout.extent.height) * leadingShare(format.valign);
  for (TextLine& line : layout.lines) {
    line.origin = {(layout.size.width - line.width) * leadingShare(format.align), top - format.lineBox};
    top -= format.lineHeight;
  }
  return layout;
}

}  // namespace sg
