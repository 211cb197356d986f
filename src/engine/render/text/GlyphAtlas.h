#pragma once

#include <compare>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/render/text/GlyphBitmap.h"

namespace sg {

class Font;

/// One rendering of a character. Lengths are in screen pixels.
struct GlyphKey {
  const Font* font = nullptr;
  char32_t character = 0;
  float size = 0;
  float spread = 0;
  float softness = 1;

  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on every defaulted comparison
  auto operator<=>(const GlyphKey&) const = default;
};

struct Glyph {
  /// Null for a character that draws nothing.
  TexturePtr page;
  /// In screen pixels from the pen.
  Rect rect;
  Rect uv;
};

/// The glyphs of every font and size, and their outlines, on shared pages: so all text takes one draw call.
class GlyphAtlas {
 public:
  /// Starts afresh when the screen's scale has changed or the pages have grown too many.
  void beginFrame(float pixelsPerUnit);
  /// Changes whenever the atlas starts afresh; glyphs from before should be asked for again.
  int getGeneration() const { return generation_; }

  const Glyph& getGlyph(const GlyphKey& key);

 private:
  /// A row of glyphs of about one height on the last page.
  struct Shelf {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
  };

  Glyph pack(const GlyphBitmap& bitmap);
  /// The character as the font draws it, unspread. A label with an outline asks for its letters twice, with
  /// and without the spread, and drawing a letter is most of what either costs.
  const GlyphBitmap& drawn(const GlyphKey& key);
  Shelf& shelfFor(PixelSize size);

  std::map<GlyphKey, Glyph> glyphs_;
  /// This frame's letters as drawn, by their keys without spread.
  std::map<GlyphKey, GlyphBitmap> drawnThisFrame_;
  std::vector<TexturePtr> pages_;
  std::vector<Shelf> shelves_;
  BrushStampCache stamps_;
  float pixelsPerUnit_ = 0;
  int generation_ = 0;
};

}  // namespace sg
