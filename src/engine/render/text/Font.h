#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/text/GlyphBitmap.h"
#include "engine/render/text/SequenceShaper.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace sg {

/// A TrueType or OpenType face. It is not hinted, so a text measures the same on every screen.
///
/// A character that the face lacks comes from its fallback, if that has it: the emoji of a text from the
/// server, whose face draws them in colour from pictures of one size, scaled to the text's. A sequence of
/// them that the fallback draws as one picture, such as a family or a flag, is one character of its own.
class Font {
 public:
  /// Of a collection it takes the face for Simplified Chinese. A file that is no font gives an invalid one,
  /// which measures every character as a square and draws nothing.
  explicit Font(const std::string& path, std::shared_ptr<Font> fallback = nullptr);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool isValid() const { return face_ != nullptr; }
  /// The face's family, such as "Noto Sans CJK SC"; empty for an invalid font.
  std::string_view familyName() const;
  /// Whether this face itself has it, not its fallback.
  bool hasGlyph(char32_t character) const;
  /// In shares of the font size.
  float getAdvance(char32_t character);
  /// Whether the character is drawn in colours of its own rather than the text's.
  bool isColored(char32_t character) const;
  GlyphBitmap rasterise(char32_t character, float pixelSize) const;

  /// The sequences of `text` that the fallback draws as one picture each, where the fallback draws a run:
  /// only such runs are shaped.
  std::vector<SequenceShaper::Sequence> findSequences(std::u32string_view text);
  /// `text` with each of those sequences made the one character that stands for its picture.
  std::u32string joinSequences(std::u32string text);
  /// The text cut into characters, each of those sequences kept whole.
  std::vector<std::string_view> splitPictures(std::string_view text);

 private:
  /// What the text face keeps of a character once it has been asked for it.
  struct Measure {
    float advance = 1;
    bool isDrawnByFallback = false;
  };

  const Measure& measureOf(char32_t character);
  /// Whether the character begins a run that the fallback may join into pictures: one that the fallback
  /// draws, or one that a selector of the emoji look or a keycap follows.
  bool beginsPictures(std::u32string_view text, size_t at);
  bool continuesPictures(char32_t character);
  unsigned glyphIndexOf(char32_t character) const;
  SequenceShaper& shaper();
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
  std::unordered_map<char32_t, Measure> measures_;
  /// Made when the face is first asked to join a run.
  std::unique_ptr<SequenceShaper> shaper_;
  /// The size that the face was last set to, in 64ths of a pixel: setting it again costs as much as drawing a
  /// glyph, and most glyphs come in runs of one size.
  mutable long sizeSet_ = 0;
};

}  // namespace sg
