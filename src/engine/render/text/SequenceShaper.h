#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace sg {

/// The first of the characters, past the end of Unicode, that stand for a sequence drawn as one picture.
inline constexpr char32_t kFirstSequence = 0x110000;

/// Applies a face's ligatures to a run of its characters, so that a thumb with a skin tone, a family joined
/// by zero-width joiners, a keycap or a flag becomes the one picture that the face has for it.
class SequenceShaper {
 public:
  /// Where a sequence lies in its run, and the character that stands for its picture.
  struct Sequence {
    size_t start = 0;
    size_t length = 0;
    char32_t character = 0;
  };

  explicit SequenceShaper(FT_FaceRec_* face);
  ~SequenceShaper();
  SequenceShaper(const SequenceShaper&) = delete;
  SequenceShaper& operator=(const SequenceShaper&) = delete;

  /// The sequences of several characters that the face draws as one glyph, in their order. A sequence that
  /// it has no picture for is left out, and is drawn character by character.
  std::vector<Sequence> shape(std::u32string_view run);
  /// The face's glyph for a character that stands for a sequence; 0 for any other.
  unsigned glyphOf(char32_t character) const;

 private:
  char32_t characterFor(unsigned glyph);

  hb_font_t* font_ = nullptr;
  hb_buffer_t* buffer_ = nullptr;
  std::vector<unsigned> glyphs_;
  std::unordered_map<unsigned, char32_t> characters_;
};

}  // namespace sg
