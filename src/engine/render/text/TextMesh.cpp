#include "engine/render/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/text/FontCache.h"

namespace sg {
namespace {

// In shares of the font size. Chinese characters reach 0.12 below the baseline; their square sits mid-line.
constexpr float kBaseline = (kLineBoxPerSize - 1) / 2 + 0.12F;
constexpr float kBoldSpread = 0.012F;
constexpr float kGlowSpread = 0.2F;
constexpr float kRuleThickness = 0.06F;
constexpr float kUnderlineHeight = 0.02F;
constexpr float kStrikeHeight = 0.56F;
constexpr float kItalicSlant = 0.2F;

bool isUpright(const Transform& transform) {
  return transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1};
}

}  // namespace

TextMesh::TextMesh(const TextLayout& layout, Font& font, float fontSize, const TextStyle& style,
                   float pixelsPerUnit)
    : fontSize_(fontSize),
      pixelsPerUnit_(pixelsPerUnit),
      slant_(style.isItalic ? kItalicSlant : 0),
      generation_(gFonts->atlas().getGeneration()) {
  const float size = fontSize * pixelsPerUnit;
  float spread = style.isBold ? kBoldSpread * size : 0;
  letters_ = makeCoat(layout, font, {.size = size, .spread = spread});
  if (style.outline && style.outline->width > 0) {
    spread += style.outline->width * pixelsPerUnit;
    outline_ = makeCoat(layout, font, {.size = size, .spread = spread});
  }
  if (style.glow) {
    const float reach = kGlowSpread * size;
    glow_ = makeCoat(layout, font, {.size = size, .spread = spread + reach, .softness = reach + 1});
  }
  if (style.isUnderlined) addRules(layout, kUnderlineHeight);
  if (style.isStruckThrough) addRules(layout, kStrikeHeight);
}

bool TextMesh::isStale() const {
  return generation_ != gFonts->atlas().getGeneration();
}

TextMesh::Coat TextMesh::makeCoat(const TextLayout& layout, Font& font, GlyphKey look) const {
  Coat coat;
  look.font = &font;
  for (const TextLine& line : layout.lines) {
    const size_t firstRun = coat.size();
    float pen = 0;
    for (const char32_t character : line.text) {
      look.character = character;
      if (Glyph glyph = gFonts->atlas().getGlyph(look); glyph.page) {
        if (coat.size() == firstRun || coat.back().page != glyph.page)
          coat.push_back({glyph.page, placementOf(line)});
        glyph.rect.x += std::round(pen);
        coat.back().quads.push_back({glyph.rect, glyph.uv});
      }
      pen += font.getAdvance(character) * look.size + layout.letterSpacing * pixelsPerUnit_;
    }
  }
  return coat;
}

Transform TextMesh::placementOf(const TextLine& line) const {
  const Vec2 baseline = glm::round((line.origin + Vec2{0, kBaseline * fontSize_}) * pixelsPerUnit_);
  return {Vec2{1, 0} / pixelsPerUnit_, Vec2{slant_, 1} / pixelsPerUnit_, baseline / pixelsPerUnit_};
}

void TextMesh::addRules(const TextLayout& layout, float height) {
  const float thickness = std::max(kRuleThickness * fontSize_, 1 / pixelsPerUnit_);
  for (const TextLine& line : layout.lines) {
    rules_.push_back({line.origin.x, line.origin.y + height * fontSize_, line.width, thickness});
  }
}

void TextMesh::draw(Renderer& renderer, const TextStyle& style, DrawState state) const {
  Vec2& origin = state.transform.origin;
  if (isUpright(state.transform)) origin = glm::round(origin * pixelsPerUnit_) / pixelsPerUnit_;

  if (style.glow) drawCoat(renderer, glow_, *style.glow, state);
  if (style.shadow) {
    DrawState shifted = state;
    shifted.transform.origin = state.transform.apply(style.shadow->offset);
    drawCoat(renderer, outline_.empty() ? letters_ : outline_, style.shadow->color, shifted);
  }
  if (style.outline) drawCoat(renderer, outline_, style.outline->color, state);
  drawCoat(renderer, letters_, style.color, state);
  for (const Rect& rule : rules_) renderer.fillRect(rule, style.color, state);
}

void TextMesh::drawCoat(Renderer& renderer, const Coat& coat, Color color, const DrawState& state) {
  for (const Run& run : coat) {
    renderer.drawQuads(
        *run.page, run.quads,
        {.transform = state.transform * run.placement, .tint = state.tint * color, .blend = state.blend});
  }
}

}  // namespace sg
