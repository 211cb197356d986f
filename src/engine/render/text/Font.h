#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/text/GlyphBitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace sg {

/// A TrueType or OpenType face. It is not hinted, so a text measures the same on every screen.
class Font {
 public:
  /// Of a collection it takes the face for Simplified Chinese. A file that is no font gives an invalid one,
  /// which measures every character as a square and draws nothing.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool isValid() const { return face_ != nullptr; }
  bool hasGlyph(char32_t character) const;
  /// In shares of the font size.
  float getAdvance(char32_t character);
  GlyphBitmap rasterise(char32_t character, float pixelSize) const;

 private:
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  std::unordered_map<char32_t, float> advances_;
  /// The size that the face was last set to, in 64ths of a pixel: setting it again costs as much as drawing a
  /// glyph, and most glyphs come in runs of one size.
  mutable long sizeSet_ = 0;
};

}  // namespace sg
