#include "engine/render/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/text/Font.h"

namespace sg {
namespace {

constexpr size_t kMostPages = 3;
/// Empty pixels on every side of a glyph. Its quad takes in one of them, so that moving text has soft edges.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;

/// Whether the glyph, spread by so many pixels on every side, still fits a page. A wider one is never drawn,
/// and spreading it first would take a brush as wide, or overflow where the markup asked for an absurd size.
bool fitsAPage(const GlyphBitmap& bitmap, float spread, int pageSide) {
  const float side = static_cast<float>(std::max(bitmap.size.width, bitmap.size.height));
  return side + 2 * (std::ceil(spread) + kMargin) <= static_cast<float>(pageSide);
}

/// A glyph is about as tall as its size. At a size that no page could hold it is not even drawn: a markup may
/// ask for one at which every letter takes tens of megabytes.
bool mayFitAPage(float size, int pageSide) {
  return size <= static_cast<float>(pageSide);
}

}  // namespace

void GlyphAtlas::beginFrame(float pixelsPerUnit) {
  drawnThisFrame_.clear();
  if (std::exchange(pixelsPerUnit_, pixelsPerUnit) == pixelsPerUnit && coverage_.pages.size() <= kMostPages &&
      colors_.pages.size() <= kMostPages)
    return;
  glyphs_.clear();
  for (Pages* pages : {&coverage_, &colors_}) {
    pages->pages.clear();
    pages->shelves.clear();
  }
  ++generation_;
}

const Glyph& GlyphAtlas::getGlyph(const GlyphKey& key) {
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (!isNew) return entry->second;
  const bool isColored = key.font->isColored(key.character);
  if (!mayFitAPage(key.size, isColored ? kColorPageSide : kCoveragePageSide)) return entry->second;
  const GlyphBitmap& bitmap = drawn(key);
  if (bitmap.coverage.empty()) return entry->second;
  if (key.isShape && !bitmap.isColored()) {
    // A glyph that the text's colour paints is its own shape.
    GlyphKey painted = key;
    painted.isShape = false;
    return entry->second = getGlyph(painted);
  }
  if (bitmap.isColored() && !key.isShape) {
    // Its colours as they are: a bold text does not fatten a picture.
    if (fitsAPage(bitmap, 0, kColorPageSide)) entry->second = pack(bitmap, true);
    return entry->second;
  }
  const float spread = key.spread > 0 ? key.spread : 0;
  if (fitsAPage(bitmap, spread, kCoveragePageSide))
    entry->second = pack(spread > 0 ? bitmap.spread(spread, key.softness, stamps_) : bitmap, false);
  return entry->second;
}

const GlyphBitmap& GlyphAtlas::drawn(const GlyphKey& key) {
  const GlyphKey unspread{.font = key.font, .character = key.character, .size = key.size};
  const auto [entry, isNew] = drawnThisFrame_.try_emplace(unspread);
  if (isNew) entry->second = key.font->rasterise(key.character, key.size);
  return entry->second;
}

Glyph GlyphAtlas::pack(const GlyphBitmap& bitmap, bool inColor) {
  Pages& pages = inColor ? colors_ : coverage_;
  const PixelSize cell{bitmap.size.width + 2 * kMargin, bitmap.size.height + 2 * kMargin};
  if (cell.width > pages.side || cell.height > pages.side) return {};

  Shelf& shelf = shelfFor(pages, cell);
  const int x = std::exchange(shelf.usedWidth, shelf.usedWidth + cell.width);
  if (inColor) {
    pages.pages.back()->writeColors(x + kMargin, shelf.y + kMargin, bitmap.size, bitmap.colors);
  } else {
    pages.pages.back()->writeCoverage(x + kMargin, shelf.y + kMargin, bitmap.size, bitmap.coverage);
  }

  const auto rectOf = [&cell](int left, int y, float scale) {
    const Vec2 origin = Vec2{left, y} * scale;
    const Vec2 size = Vec2{cell.width, cell.height} * scale;
    return Rect{origin.x, origin.y, size.x, size.y};
  };
  return {.page = pages.pages.back(),
          .rect = rectOf(bitmap.left - kMargin, bitmap.top + kMargin - cell.height, 1),
          .uv = rectOf(x, shelf.y, 1.0F / static_cast<float>(pages.side))};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(Pages& pages, PixelSize size) {
  const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : pages.shelves) {
    if (shelf.height == height && shelf.usedWidth + size.width <= pages.side) return shelf;
  }
  int y = pages.shelves.empty() ? 0 : pages.shelves.back().y + pages.shelves.back().height;
  if (pages.pages.empty() || y + height > pages.side) {
    pages.pages.push_back(std::make_shared<Texture>(PixelSize{pages.side, pages.side}, pages.format));
    pages.shelves.clear();
    y = 0;
  }
  return pages.shelves.emplace_back(Shelf{y, height});
}

}  // namespace sg
