/*
 * Turns a string into textured quads over a bitmap font's picture. Construction and each change of
 * text run the layout, which breaks the text into lines, rebuilds the quads from them and sets the
 * content size; drawing then only hands over the stored quads. Without a font nothing is laid out
 * or drawn.
 */
#include "engine/scene/BitmapLabel.h"

#include <utility>

#include "engine/render/text/FontCache.h"

namespace sg {

BitmapLabel::BitmapLabel(BitmapLabelOptions options) : options_(std::move(options)) {
  if (!options_.font.empty()) font_ = gFonts->getBitmapFont(options_.font);
  setAnchorPoint({0.5F, 0.5F});
  setPosition(options_.position);
  layOut();
}

void BitmapLabel::setString(std::string_view text) {
  options_.text = text;
  layOut();
}

void BitmapLabel::layOut() {
  if (!font_) return;
  // An unknown character measures 0 wide, in step with `addQuads`, which skips it without moving
  // the pen.
  const auto advance = [this](char32_t code) {
    const auto found = font_->characters.find(code);
    return found == font_->characters.end() ? 0 : found->second.advance;
  };
  const TextLayout layout = layOutText(options_.text, {.advance = advance,
                                                       .lineBox = font_->lineHeight,
                                                       .lineHeight = font_->lineHeight,
                                                       .box = {options_.maxLineWidth, 0},
                                                       .align = options_.align});
  quads_.clear();
  for (const TextLine& line : layout.lines) addQuads(line);
  setContentSize(layout.size);
}

void BitmapLabel::addQuads(const TextLine& line) {
  const Vec2 page{font_->texture->getSize().width, font_->texture->getSize().height};
  // The pen runs along the top of the line, and glyph offsets count down from it. With a line
  // height of 40, an offset of 5 and a glyph 20 high, the quad's bottom lies 40 - 5 - 20 = 15
  // above the line's origin.
  Vec2 pen = line.origin + Vec2{0, font_->lineHeight};
  for (const char32_t code : line.text) {
    const auto found = font_->characters.find(code);
    if (found == font_->characters.end()) continue;
    const auto& [source, offset, advance] = found->second;
    const Vec2 corner = (source.origin() + options_.imageOffset) / page;
    quads_.push_back({{pen.x + offset.x, pen.y - offset.y - source.height, source.width, source.height},
                      {corner.x, corner.y, source.width / page.x, source.height / page.y}});
    pen.x += advance;
  }
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
  if (font_) renderer.drawQuads(*font_->texture, quads_, state);
}

NodePtr BitmapLabel::cloneSelf() const {
  return create<BitmapLabel>(options_);
}

}  // namespace sg
