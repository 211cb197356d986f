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
  /// The glyph's shape alone, in coverage, even where it has colours of its own: what an outline, a shadow
  /// and a glow are made of.
  bool isShape = false;

  // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on every defaulted comparison
  auto operator<=>(const GlyphKey&) const = default;
};

struct Glyph {
  /// Null for a character that draws nothing. A coverage page, or a colour page for a glyph in colours of its
  /// own.
  TexturePtr page;
  /// In screen pixels from the pen.
  Rect rect;
  Rect uv;
};

/// The glyphs of every font and size, and their outlines, on shared pages: so all text takes one draw call.
/// Glyphs in colour, such as emoji, lie on colour pages of their own.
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
  /// Pages of one format, the last of them being filled.
  struct Pages {
    Texture::Format format;
    int side = 0;
    std::vector<TexturePtr> pages;
    std::vector<Shelf> shelves;
  };

  /// Its coverage, or its colours for a coloured glyph that is not asked for as a shape.
  Glyph pack(const GlyphBitmap& bitmap, bool inColor);
  /// The character as the font draws it, unspread. A label with an outline asks for its letters twice, with
  /// and without the spread, and drawing a letter is most of what either costs.
  const GlyphBitmap& drawn(const GlyphKey& key);
  static Shelf& shelfFor(Pages& pages, PixelSize size);

  std::map<GlyphKey, Glyph> glyphs_;
  /// This frame's letters as drawn, by their keys without spread.
  std::map<GlyphKey, GlyphBitmap> drawnThisFrame_;
  /// A colour page takes four times the memory of a coverage page of its side, and only emoji go there.
  static constexpr int kCoveragePageSide = 2048;
  static constexpr int kColorPageSide = 1024;
  Pages coverage_{Texture::Format::kCoverage, kCoveragePageSide};
  Pages colors_{Texture::Format::kPremultipliedRgba, kColorPageSide};
  BrushStampCache stamps_;
  float pixelsPerUnit_ = 0;
  int generation_ = 0;
};

}  // namespace sg
