/*
 * Keeps a text's layout current at all times and leaves its picture until it is needed. Setters
 * that affect the measurements go through `layOut`, which also updates the content size and drops
 * the mesh. Style changes go through `restyle` and drop the mesh alone; `draw` makes a new one
 * once the label is in sight. The shown size, the layout and the ink box belong together, so they
 * are derived in one place.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <utility>

#include "engine/base/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/render/text/FontCache.h"
#include "engine/render/text/TextMesh.h"

namespace sg {
namespace {

constexpr float kSmallestShrunkSize = 8;

// In a box 100 wide, an extent of 100.4 still fits and one of 100.6 does not.
bool overflows(const TextLayout& layout) {
  constexpr float kTolerance = 0.5F;
  return layout.extent.width > layout.size.width + kTolerance ||
         layout.extent.height > layout.size.height + kTolerance;
}

}  // namespace

// `gFonts` must be set before the first label is made, even one with default options.
Label::Label(LabelOptions options)
    : text_(std::move(options.text)),
      font_(options.isSystemFont ? gFonts->getSystemFont(options.font) : gFonts->getFont(options.font)),
      fontSize_(options.size),
      dimensions_(options.dimensions),
      align_(options.align),
      valign_(options.valign),
      style_{.color = options.color, .outline = options.outline} {
  setAnchorPoint({0.5F, 0.5F});
  setPosition(options.position);
  layOut();
}

Label::~Label() = default;

void Label::setString(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setFontSize(float size) {
  // `exchange` stores the new value and returns the old one, so setting the same size again costs
  // no layout.
  if (std::exchange(fontSize_, size) != size) layOut();
}

void Label::setDimensions(Size dimensions) {
  if (std::exchange(dimensions_, dimensions) != dimensions) layOut();
}

void Label::setAlignment(TextAlign align, std::optional<VerticalAlign> valign) {
  align_ = align;
  valign_ = valign.value_or(valign_);
  layOut();
}

float Label::getLineHeight() const {
  return lineHeight_.value_or(fontSize_ * kLineBoxPerSize);
}

void Label::setLineHeight(float height) {
  lineHeight_ = height;
  layOut();
}

void Label::setAdditionalKerning(float kerning) {
  if (std::exchange(kerning_, kerning) != kerning) layOut();
}

void Label::setShrinkToFit(bool shrinks) {
  if (std::exchange(shrinks_, shrinks) != shrinks) layOut();
}

void Label::setWrapEnabled(bool wraps) {
  if (std::exchange(wraps_, wraps) != wraps) layOut();
}

float Label::measure(std::string_view text) const {
  float width = 0;
  // This uses the size after shrinking, and counts the kerning after the last letter too.
  // Sequences are joined first, as in the layout, so that both measure the same characters.
  for (const char32_t character : font_->joinSequences(decodeUtf8(text)))
    width += font_->getAdvance(character) * shownSize_ + kerning_;
  return width;
}

void Label::setStyle(const TextStyle& style) {
  restyle() = style;
}

void Label::enableOutline(Color color, float width) {
  restyle().outline = {color, width};
}

void Label::enableShadow(Color color, Vec2 offset) {
  restyle().shadow = {color, offset};
}

void Label::enableGlow(Color color) {
  restyle().glow = color;
}

void Label::enableBold() {
  restyle().isBold = true;
}

void Label::enableItalics() {
  restyle().isItalic = true;
}

void Label::enableUnderline() {
  restyle().isUnderlined = true;
}

void Label::enableStrikethrough() {
  restyle().isStruckThrough = true;
}

// The caller writes through the returned reference. The layout stays, so a bold or outlined text
// keeps its content size.
TextStyle& Label::restyle() {
  mesh_.reset();
  return style_;
}

TextLayout Label::layOutAt(float fontSize) const {
  // The line height shrinks in step with the letters: 30 at size 20 becomes 15 at size 10. The
  // kerning keeps its full width.
  TextLayout layout = layOutText(
      text_,
      {.advance = [&](char32_t character) { return font_->getAdvance(character) * fontSize + kerning_; },
       .joinSequences = [this](std::u32string text) { return font_->joinSequences(std::move(text)); },
       .lineBox = fontSize * kLineBoxPerSize,
       .lineHeight = getLineHeight() * (fontSize < fontSize_ ? fontSize / fontSize_ : 1),
       .box = dimensions_,
       .wraps = wraps_,
       .align = align_,
       .valign = valign_});
  layout.letterSpacing = kerning_;
  return layout;
}

void Label::layOut() {
  // Starting from the full size lets a shortened text grow back. Shrinking then goes down by 1
  // until the text fits or the size is no longer above 8, so 9.5 can end at 7.5.
  shownSize_ = fontSize_;
  layout_ = layOutAt(shownSize_);
  while (shrinks_ && overflows(layout_) && shownSize_ > kSmallestShrunkSize) layout_ = layOutAt(--shownSize_);
  mesh_.reset();
  setContentSize(layout_.size);

  Bounds ink = Bounds::of({0, 0, layout_.size.width, layout_.size.height});
  // Lines that do not fit can reach past the content box, and `draw` would skip them if the ink
  // box left them out.
  for (const TextLine& line : layout_.lines) {
    ink = ink.united(Bounds::of({line.origin.x, line.origin.y, line.width, shownSize_ * kLineBoxPerSize}));
  }
  // Effects reach beyond the letters by far less than a letter's size.
  const float effects = shownSize_;
  // Each side grows by one letter size: ink of 100 by 30 at size 20 gives a box of 140 by 70.
  inkBox_ = {ink.left - effects, ink.bottom - effects, ink.right - ink.left + 2 * effects,
             ink.top - ink.bottom + 2 * effects};
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  // Out of sight, it asks the atlas for no letter: a long text in a list or a letter draws only what shows.
  if (!renderer.isInSight(inkBox_, state.transform)) return;
  const Rect sight = renderer.sightIn(state.transform);
  if (!mesh_ || mesh_->isStale() || !mesh_->covers(sight)) {
    // A text much larger than what shows of it takes its letters from a window of twice the sight, so that
    // it is made again only when it has moved by half of that.
    const Rect window{sight.x - sight.width / 2, sight.y - sight.height / 2, 2 * sight.width,
                      2 * sight.height};
    // A sight from 0 to 100 gives a window from -50 to 150. No window is passed when it would hold
    // the whole ink box.
    mesh_ = std::make_unique<TextMesh>(layout_, *font_, shownSize_, style_, renderer.getPixelsPerUnit(),
                                       window.contains(inkBox_) ? std::nullopt : std::optional(window));
  }
  mesh_->draw(renderer, style_, state);
}

NodePtr Label::cloneSelf() const {
  auto copy = create<Label>();
  copy->copyTextFrom(*this);
  return copy;
}

// Only what the layout is made from is copied, and the rest is derived again. The font is shared,
// while a mesh belongs to one label.
void Label::copyTextFrom(const Label& other) {
  text_ = other.text_;
  font_ = other.font_;
  fontSize_ = other.fontSize_;
  dimensions_ = other.dimensions_;
  align_ = other.align_;
  valign_ = other.valign_;
  lineHeight_ = other.lineHeight_;
  kerning_ = other.kerning_;
  shrinks_ = other.shrinks_;
  wraps_ = other.wraps_;
  style_ = other.style_;
  layOut();
}

}  // namespace sg
