#include "engine/render/text/TextMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/text/FontCache.h"

namespace sg {
namespace {

// In shares of the font size. Chinese characters reach 0.12 below the baseline; their square sits mid-line.
constexpr float kBaseline = (kLineBoxPerSize - 1) / 2 + 0.12F;
constexpr float kBoldSpread = 0.012F;
constexpr float kGlowSpread = 0.2F;
/// In pixels. A glow stamps a brush of its reach at every edge pixel of a letter, so a glow as wide as a
/// fifth of a markup's largest sizes would take seconds; no label of the game glows that far.
constexpr float kFarthestGlow = 24;
constexpr float kRuleThickness = 0.06F;
constexpr float kUnderlineHeight = 0.02F;
constexpr float kStrikeHeight = 0.56F;
constexpr float kItalicSlant = 0.2F;

bool isUpright(const Transform& transform) {
  return transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1};
}

/// As the graphics device takes a colour: its channels weighed by its opacity.
Color premultiplied(Color color) {
  const auto weigh = [&color](uint8_t channel) {
    return static_cast<uint8_t>((channel * color.a + 127) / 255);
  };
  return {weigh(color.r), weigh(color.g), weigh(color.b), color.a};
}

/// A colour at each coverage, as the graphics device blends it over what lies below: what it adds, and what
/// share of 255 it leaves of what lies below.
class CoverageColors {
 public:
  explicit CoverageColors(Color color) {
    for (int coverage = 0; coverage < 256; ++coverage) {
      const auto scaled = [coverage](uint8_t channel) {
        return static_cast<uint8_t>((channel * coverage + 127) / 255);
      };
      const Color added{scaled(color.r), scaled(color.g), scaled(color.b), scaled(color.a)};
      entries_[coverage] = {added, static_cast<uint8_t>(255 - added.a)};
    }
  }

  void blendOver(Color& target, uint8_t coverage) const {
    const Entry& entry = entries_[coverage];
    if (entry.kept == 0) {
      target = entry.added;
      return;
    }
    const auto over = [kept = entry.kept](uint8_t below, uint8_t above) {
      return static_cast<uint8_t>(above + (below * kept + 127) / 255);
    };
    const Color& added = entry.added;
    target = {over(target.r, added.r), over(target.g, added.g), over(target.b, added.b),
              over(target.a, added.a)};
  }

 private:
  struct Entry {
    Color added;
    uint8_t kept = 255;
  };
  std::array<Entry, 256> entries_;
};

/// A premultiplied pixel of a coloured glyph, at the share of its opacity that the text's colour gives it,
/// over what lies below.
void blendPictureOver(Color& target, Color pixel, uint8_t opacity) {
  const auto scaled = [opacity](uint8_t channel) {
    return static_cast<uint8_t>((channel * opacity + 127) / 255);
  };
  const Color added{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), scaled(pixel.a)};
  const int kept = 255 - added.a;
  const auto over = [kept](uint8_t below, uint8_t above) {
    return static_cast<uint8_t>(above + (below * kept + 127) / 255);
  };
  target = {over(target.r, added.r), over(target.g, added.g), over(target.b, added.b),
            over(target.a, added.a)};
}

bool isColorPage(const Texture& page) {
  return page.getFormat() == Texture::Format::kPremultipliedRgba;
}

int whole(float pixels) {
  return static_cast<int>(std::lround(pixels));
}

/// Beyond any screen. A text that reaches farther, as a markup may ask, is drawn letter by letter.
constexpr float kFarthest = 1 << 20;

}  // namespace

std::optional<Bounds> TextMesh::placedGlyph(Vec2 origin, const Rect& rect) {
  const std::array values{origin.x, origin.y, rect.x, rect.y, rect.width, rect.height};
  // Not a number fails the test too.
  if (!std::ranges::all_of(values, [](float value) { return std::abs(value) < kFarthest; }))
    return std::nullopt;
  // Whole numbers this small add up exactly.
  const auto left = static_cast<float>(whole(origin.x) + whole(rect.x));
  const auto bottom = static_cast<float>(whole(origin.y) + whole(rect.y));
  return Bounds{left, bottom, left + static_cast<float>(whole(rect.width)),
                bottom + static_cast<float>(whole(rect.height))};
}

TextMesh::TextMesh(const TextLayout& layout, Font& font, float fontSize, const TextStyle& style,
                   float pixelsPerUnit, std::optional<Rect> window)
    : fontSize_(fontSize),
      pixelsPerUnit_(pixelsPerUnit),
      slant_(style.isItalic ? kItalicSlant : 0),
      generation_(gFonts->atlas().getGeneration()),
      window_(window) {
  // An outline, a glow or a slant reaches less than a letter's size, a shadow as far as it is moved.
  reach_ = fontSize;
  if (style.shadow) reach_ += std::max(std::abs(style.shadow->offset.x), std::abs(style.shadow->offset.y));
  const float size = fontSize * pixelsPerUnit;
  float spread = style.isBold ? kBoldSpread * size : 0;
  letters_ = makeCoat(layout, font, {.size = size, .spread = spread});
  if (style.outline && style.outline->width > 0) {
    spread += style.outline->width * pixelsPerUnit;
    outline_ = makeCoat(layout, font, {.size = size, .spread = spread, .isShape = true});
  } else if (style.shadow && hasColoredLetters()) {
    // The shadow of an emoji is its shape, not a darkened copy of it.
    shapes_ = makeCoat(layout, font, {.size = size, .spread = spread, .isShape = true});
  }
  if (style.glow) {
    const float reach = std::min(kGlowSpread * size, kFarthestGlow);
    glow_ = makeCoat(layout, font,
                     {.size = size, .spread = spread + reach, .softness = reach + 1, .isShape = true});
  }
  if (style.isUnderlined) addRules(layout, kUnderlineHeight);
  if (style.isStruckThrough) addRules(layout, kStrikeHeight);
  // A slanted text leans about each line's own baseline, and a rule is no glyph.
  if (slant_ == 0 && rules_.empty()) reservePicture(style);
}

bool TextMesh::isStale() const {
  return generation_ != gFonts->atlas().getGeneration();
}

TextMesh::Coat TextMesh::makeCoat(const TextLayout& layout, Font& font, GlyphKey look) const {
  Coat coat;
  look.font = &font;
  const float lineBox = fontSize_ * kLineBoxPerSize;
  for (const TextLine& line : layout.lines) {
    if (!holds({line.origin.x, line.origin.y, line.width, lineBox})) continue;
    const size_t firstRun = coat.size();
    float pen = 0;
    for (const char32_t character : line.text) {
      look.character = character;
      const float advance = font.getAdvance(character) * look.size;
      const Rect room{line.origin.x + pen / pixelsPerUnit_, line.origin.y, advance / pixelsPerUnit_, lineBox};
      if (!holds(room)) {
        // Passed over: the atlas never hears of it.
      } else if (Glyph glyph = gFonts->atlas().getGlyph(look); glyph.page) {
        if (coat.size() == firstRun || coat.back().page != glyph.page) {
          const Vec2 baseline = baselineOf(line);
          coat.push_back({.page = glyph.page,
                          .baseline = baseline,
                          .placement = {Vec2{1, 0} / pixelsPerUnit_, Vec2{slant_, 1} / pixelsPerUnit_,
                                        baseline / pixelsPerUnit_}});
        }
        glyph.rect.x += std::round(pen);
        coat.back().quads.push_back({glyph.rect, glyph.uv});
      }
      pen += advance + layout.letterSpacing * pixelsPerUnit_;
    }
  }
  return coat;
}

bool TextMesh::holds(const Rect& room) const {
  if (!window_) return true;
  return window_->intersects(
      {room.x - reach_, room.y - reach_, room.width + 2 * reach_, room.height + 2 * reach_});
}

Vec2 TextMesh::baselineOf(const TextLine& line) const {
  return glm::round((line.origin + Vec2{0, kBaseline * fontSize_}) * pixelsPerUnit_);
}

void TextMesh::addRules(const TextLayout& layout, float height) {
  const float thickness = std::max(kRuleThickness * fontSize_, 1 / pixelsPerUnit_);
  for (const TextLine& line : layout.lines) {
    rules_.push_back({line.origin.x, line.origin.y + height * fontSize_, line.width, thickness});
  }
}

std::vector<TextMesh::Layer> TextMesh::layersOf(const TextStyle& style) const {
  std::vector<Layer> layers;
  if (style.glow) layers.push_back({&glow_, *style.glow});
  if (style.shadow) {
    layers.push_back({&shadowCoat(), style.shadow->color, glm::round(style.shadow->offset * pixelsPerUnit_)});
  }
  if (style.outline) layers.push_back({&outline_, style.outline->color});
  layers.push_back({&letters_, style.color});
  return layers;
}

void TextMesh::reservePicture(const TextStyle& style) {
  std::optional<Bounds> box;
  for (const Layer& layer : layersOf(style)) {
    for (const Run& run : *layer.coat) {
      for (const Quad& quad : run.quads) {
        const auto glyph = placedGlyph(run.baseline + layer.shift, quad.rect);
        if (!glyph) return;
        box = box ? box->united(*glyph) : *glyph;
      }
    }
  }
  if (!box) return;
  const Bounds framed{box->left - 1, box->bottom - 1, box->right + 1, box->top + 1};
  TextSheet::Place place =
      gFonts->sheet().reserve({whole(framed.right - framed.left), whole(framed.top - framed.bottom)});
  if (!place) return;
  picture_ = Picture{.place = std::move(place), .box = framed};
  paintPicture(style);
}

void TextMesh::paintPicture(const TextStyle& style) {
  const Bounds& box = picture_->box;
  const auto [width, height] = picture_->place.getSize();
  std::vector<Color> pixels(static_cast<size_t>(width) * height, Color{0, 0, 0, 0});
  picture_->colors.clear();
  for (const Layer& layer : layersOf(style)) {
    picture_->colors.push_back(layer.color);
    const CoverageColors colors(premultiplied(layer.color));
    for (const Run& run : *layer.coat) {
      const Texture& page = *run.page;
      const PixelSize pageSize = page.getSize();
      for (const Quad& quad : run.quads) {
        const auto glyph = placedGlyph(run.baseline + layer.shift, quad.rect);
        if (!glyph) continue;
        // The glyph's top left on the picture, whose first row is its top, and on its page.
        const int left = whole(glyph->left - box.left);
        const int top = whole(box.top - glyph->top);
        const int u = whole(quad.uv.x * static_cast<float>(pageSize.width));
        const int v = whole(quad.uv.y * static_cast<float>(pageSize.height));
        const int rows = std::min({whole(glyph->top - glyph->bottom), height - top, pageSize.height - v});
        const int columns = std::min({whole(glyph->right - glyph->left), width - left, pageSize.width - u});
        const bool inColor = isColorPage(page);
        for (int row = std::max({0, -top, -v}); row < rows; ++row) {
          Color* line = &pixels[static_cast<size_t>(top + row) * width + left];
          for (int column = std::max({0, -left, -u}); column < columns; ++column) {
            if (inColor) {
              if (const Color pixel = page.colorAt(u + column, v + row); pixel.a != 0)
                blendPictureOver(line[column], pixel, layer.color.a);
            } else if (const uint8_t coverage = page.coverageAt(u + column, v + row)) {
              colors.blendOver(line[column], coverage);
            }
          }
        }
      }
    }
  }
  picture_->place.paint(std::move(pixels));
}

void TextMesh::draw(Renderer& renderer, const TextStyle& style, DrawState state) {
  Vec2& origin = state.transform.origin;
  if (isUpright(state.transform)) origin = glm::round(origin * pixelsPerUnit_) / pixelsPerUnit_;

  // Light that adds up adds each coat's, which one picture of them all would not. A grey or hue-shifted node
  // greys or shifts its emoji as it does its pictures, but not the letters that the text's colours paint.
  const bool shadesPictures = (state.isGray || state.hue) && hasColoredLetters();
  if (picture_ && state.blend == BlendMode::kNormal && !shadesPictures) {
    const std::vector<Layer> layers = layersOf(style);
    if (!std::ranges::equal(layers, picture_->colors, {}, &Layer::color)) paintPicture(style);
    const Bounds& box = picture_->box;
    const Quad quad{Rect{box.left, box.bottom, box.right - box.left, box.top - box.bottom},
                    picture_->place.getUv()};
    const Transform pixels{Vec2{1, 0} / pixelsPerUnit_, Vec2{0, 1} / pixelsPerUnit_, Vec2{0, 0}};
    renderer.drawQuads(*picture_->place.getTexture(), {&quad, 1},
                       {.transform = state.transform * pixels, .tint = state.tint, .blend = state.blend});
    return;
  }

  if (style.glow) drawCoat(renderer, glow_, *style.glow, state);
  if (style.shadow) {
    DrawState shifted = state;
    shifted.transform.origin = state.transform.apply(style.shadow->offset);
    drawCoat(renderer, shadowCoat(), style.shadow->color, shifted);
  }
  if (style.outline) drawCoat(renderer, outline_, style.outline->color, state);
  drawCoat(renderer, letters_, style.color, state);
  for (const Rect& rule : rules_) renderer.fillRect(rule, style.color, state);
}

const TextMesh::Coat& TextMesh::shadowCoat() const {
  return !outline_.empty() ? outline_ : !shapes_.empty() ? shapes_ : letters_;
}

bool TextMesh::hasColoredLetters() const {
  return std::ranges::any_of(letters_, [](const Run& run) { return isColorPage(*run.page); });
}

void TextMesh::drawCoat(Renderer& renderer, const Coat& coat, Color color, const DrawState& state) {
  for (const Run& run : coat) {
    DrawState drawn{
        .transform = state.transform * run.placement, .tint = state.tint * color, .blend = state.blend};
    if (isColorPage(*run.page)) {
      // A coloured glyph keeps its colours and takes only the text's opacity.
      drawn.tint = state.tint * Color{255, 255, 255, color.a};
      drawn.isGray = state.isGray;
      drawn.hue = state.hue;
    }
    renderer.drawQuads(*run.page, run.quads, drawn);
  }
}

}  // namespace sg
