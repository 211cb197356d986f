#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/text/GlyphBitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace sg {

/// A TrueType or OpenType face. It is not hinted, so a text measures the same on every screen.
///
/// A character that the face lacks comes from its fallback, if that has it: the emoji of a text from the
/// server, whose face draws them in colour from pictures of one size, scaled to the text's.
class Font {
 public:
  /// Of a collection it takes the face for Simplified Chinese. A file that is no font gives an invalid one,
  /// which measures every character as a square and draws nothing.
  explicit Font(const std::string& path, std::shared_ptr<Font> fallback = nullptr);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool isValid() const { return face_ != nullptr; }
  /// Whether this face itself has it, not its fallback.
  bool hasGlyph(char32_t character) const;
  /// In shares of the font size.
  float getAdvance(char32_t character);
  /// Whether the character is drawn in colours of its own rather than the text's.
  bool isColored(char32_t character) const;
  GlyphBitmap rasterise(char32_t character, float pixelSize) const;

 private:
  /// The face that draws the character: this one, its fallback, or none for a variation selector that
  /// neither has. What neither has otherwise is this face's sign for a missing glyph.
  const Font* drawerOf(char32_t character) const;
  float advanceOfOwn(char32_t character) const;
  GlyphBitmap rasteriseOwn(char32_t character, float pixelSize) const;
  GlyphBitmap rasteriseInColor(char32_t character, float pixelSize) const;

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  std::shared_ptr<Font> fallback_;
  /// For a face of coloured pictures of one size: their line's height in pixels, which the font size is
  /// matched to. 0 for a face of outlines.
  float strikeHeight_ = 0;
  float strikeDescent_ = 0;
  std::unordered_map<char32_t, float> advances_;
  /// The size that the face was last set to, in 64ths of a pixel: setting it again costs as much as drawing a
  /// glyph, and most glyphs come in runs of one size.
  mutable long sizeSet_ = 0;
};

}  // namespace sg
