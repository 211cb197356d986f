/*
 * Breaks text into lines, gives the label a string with a newline at each break, and slides the
 * label so that the caret is inside the box. show works in a fixed order, font size, lines, caret
 * offset and position, as each step measures with the results before it. lines_ holds ranges of
 * text_ and serves hit testing and caret movement too; it is empty until the first show, which
 * must come before a lookup.
 */
#include "engine/widgets/EditBoxText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;

}  // namespace

EditBoxText::EditBoxText(float fontSize, std::string_view fontName, bool wraps)
    : label_(add<Label>(
          fontName.empty()
              ? LabelOptions{.size = fontSize}
              : LabelOptions{.font = std::string(fontName), .isSystemFont = true, .size = fontSize})),
      wraps_(wraps) {
  label_->setAnchorPoint({0, 1});
  setClippingEnabled(true);
  scheduleUpdate();
}

void EditBoxText::show(std::u32string text, Color color, size_t caret, float fontSize) {
  if (label_->getFontSize() != fontSize) label_->setFontSize(fontSize);
  text_ = std::move(text);
  breakLines();
  std::u32string broken;
  for (const Line& line : lines_) {
    if (&line != &lines_.front()) broken += U'\n';
    broken.append(text_, line.start, line.length);
  }
  label_->setString(encodeUtf8(broken));
  label_->setTextColor(color);
  caret_ = offsetOf(caret);
  keepCaretInSight();
}

void EditBoxText::showCaret(Color color) {
  caretColor_ = color;
  blinkTime_ = 0;
}

float EditBoxText::widthOf(size_t start, size_t length) const {
  return length == 0 ? 0 : label_->measure(encodeUtf8(std::u32string_view(text_).substr(start, length)));
}

// A newline belongs to no line: two letters, a newline and two letters give {0, 2} and {3, 2}.
// When wrapping, the character that doesn't fit starts the next line, and a line takes at least
// one however narrow the box. The room leaves space for the caret behind a full line.
void EditBoxText::breakLines() {
  const float room = getContentSize().width - kCaretWidth;
  lines_ = {{0, 0}};
  for (size_t index = 0; index < text_.size(); ++index) {
    Line& line = lines_.back();
    if (text_[index] == U'\n') {
      lines_.push_back({index + 1, 0});
    } else if (wraps_ && line.length > 0 && widthOf(line.start, line.length + 1) > room) {
      lines_.push_back({index, 1});
    } else {
      ++line.length;
    }
  }
}

// Picks the last line that starts at or before the index. With starts at 0 and 3, index 2 is in
// the first line and 3 at the beginning of the second. The first start is 0, so there is a line
// for any index.
Vec2 EditBoxText::offsetOf(size_t index) const {
  const auto line = std::ranges::upper_bound(lines_, index, {}, &Line::start) - 1;
  return {widthOf(line->start, index - line->start),
          -label_->getLineHeight() * static_cast<float>(line - lines_.begin())};
}

void EditBoxText::keepCaretInSight() {
  const Size box = getContentSize();
  const float lineHeight = label_->getLineHeight();
  Vec2 corner = label_->getPosition();
  if (wraps_) {
    const float highest = std::max(lineHeight * static_cast<float>(lines_.size()), box.height);
    // Moves the text just far enough to have the caret inside. With a box of 100, five lines of 30
    // and the caret in the last, caret_.y is -120 and the corner rises to 150, which puts the
    // text's bottom at 0.
    corner.y = std::min(std::max(corner.y, lineHeight - caret_.y), box.height - caret_.y);
    corner = {0, std::clamp(corner.y, box.height, highest)};
  } else {
    const float room = box.width - kCaretWidth;
    const float leftmost = std::min(room - widthOf(0, text_.size()), 0.0F);
    // In a room of 200, a text 260 wide with the caret at its end moves to -60.
    corner.x = std::max(std::min(corner.x, room - caret_.x), -caret_.x);
    corner = {std::clamp(corner.x, leftmost, 0.0F), (box.height + lineHeight) / 2};
  }
  label_->setPosition(corner);
}

size_t EditBoxText::indexAt(Vec2 point) const {
  const Vec2 offset = point - label_->getPosition();
  const float row =
      std::clamp(-offset.y / label_->getLineHeight(), 0.0F, static_cast<float>(lines_.size() - 1));
  const Line& line = lines_[static_cast<size_t>(row)];
  size_t count = 0;
  // Half the sum of the two widths is the middle of a character. With characters 10 wide, an x of
  // 16 is past the middles at 5 and 15 and gives 2.
  while (count < line.length && widthOf(line.start, count) + widthOf(line.start, count + 1) < 2 * offset.x) {
    ++count;
  }
  return line.start + count;
}

size_t EditBoxText::indexLinesBelowCaret(int lines) const {
  const float down = label_->getLineHeight() * (static_cast<float>(lines) + 0.5F);
  return indexAt(label_->getPosition() + caret_ - Vec2{0, down});
}

float EditBoxText::getTextHeight() const {
  return label_->getLineHeight() * static_cast<float>(lines_.size());
}

void EditBoxText::draw(Renderer& renderer, const DrawState& state) {
  // The caret shows in the first half of each period. showCaret sets the clock back to 0, so it
  // stays visible while keys come in.
  if (!caretColor_ || std::fmod(blinkTime_, kBlinkPeriod) > kBlinkPeriod / 2) return;
  const Vec2 top = label_->getPosition() + caret_;
  const float height = label_->getLineHeight();
  renderer.fillRect({top.x, top.y - height, kCaretWidth, height}, *caretColor_, state);
}

}  // namespace sg
