#include "engine/render/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/text/Font.h"

namespace sg {
namespace {

constexpr int kPageSide = 2048;
constexpr size_t kMostPages = 3;
/// Empty pixels on every side of a glyph. Its quad takes in one of them, so that moving text has soft edges.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

/// Whether the glyph, spread by so many pixels on every side, still fits a page. A wider one is never drawn,
/// and spreading it first would take a brush as wide, or overflow where the markup asked for an absurd size.
bool fitsAPage(const GlyphBitmap& bitmap, float spread) {
  const float side = static_cast<float>(std::max(bitmap.size.width, bitmap.size.height));
  return side + 2 * (std::ceil(spread) + kMargin) <= kPageSide;
}

/// A glyph is about as tall as its size. At a size that no page could hold it is not even drawn: a markup may
/// ask for one at which every letter takes tens of megabytes.
bool mayFitAPage(float size) {
  return size <= kPageSide;
}

}  // namespace

void GlyphAtlas::beginFrame(float pixelsPerUnit) {
  drawnThisFrame_.clear();
  if (std::exchange(pixelsPerUnit_, pixelsPerUnit) == pixelsPerUnit && pages_.size() <= kMostPages) return;
  glyphs_.clear();
  pages_.clear();
  shelves_.clear();
  ++generation_;
}

const Glyph& GlyphAtlas::getGlyph(const GlyphKey& key) {
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew && mayFitAPage(key.size)) {
    const GlyphBitmap& bitmap = drawn(key);
    const float spread = key.spread > 0 ? key.spread : 0;
    if (!bitmap.coverage.empty() && fitsAPage(bitmap, spread))
      entry->second = pack(spread > 0 ? bitmap.spread(spread, key.softness, stamps_) : bitmap);
  }
  return entry->second;
}

const GlyphBitmap& GlyphAtlas::drawn(const GlyphKey& key) {
  const GlyphKey unspread{.font = key.font, .character = key.character, .size = key.size};
  const auto [entry, isNew] = drawnThisFrame_.try_emplace(unspread);
  if (isNew) entry->second = key.font->rasterise(key.character, key.size);
  return entry->second;
}

Glyph GlyphAtlas::pack(const GlyphBitmap& bitmap) {
  const PixelSize cell{bitmap.size.width + 2 * kMargin, bitmap.size.height + 2 * kMargin};
  if (cell.width > kPageSide || cell.height > kPageSide) return {};

  Shelf& shelf = shelfFor(cell);
  const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + cell.width);
  pages_.back()->writeCoverage(x + kMargin, shelf.y + kMargin, bitmap.size, bitmap.coverage);

  const auto rectOf = [&cell](int left, int y, float scale) {
    const Vec2 origin = Vec2{left, y} * scale;
    const Vec2 size = Vec2{cell.width, cell.height} * scale;
    return Rect{origin.x, origin.y, size.x, size.y};
  };
  return {.page = pages_.back(),
          .rect = rectOf(bitmap.left - kMargin, bitmap.top + kMargin - cell.height, 1),
          .uv = rectOf(x, shelf.y, 1.0F / kPageSide)};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(PixelSize size) {
  const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.usedWidth + size.width <= kPageSide) return shelf;
  }
  int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (pages_.empty() || y + height > kPageSide) {
    pages_.push_back(std::make_shared<Texture>(PixelSize{kPageSide, kPageSide}, Texture::Format::kCoverage));
    shelves_.clear();
    y = 0;
  }
  return shelves_.emplace_back(Shelf{y, height});
}

}  // namespace sg
