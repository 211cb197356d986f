#include "engine/render/text/SequenceShaper.h"

#include <hb-ft.h>
#include <hb.h>

namespace sg {

SequenceShaper::SequenceShaper(FT_FaceRec_* face) {
  // The face's own tables, read through FreeType; no glyph is measured or drawn here.
  hb_face_t* tables = hb_ft_face_create_referenced(face);
  font_ = hb_font_create(tables);
  hb_face_destroy(tables);
  buffer_ = hb_buffer_create();
}

SequenceShaper::~SequenceShaper() {
  hb_buffer_destroy(buffer_);
  hb_font_destroy(font_);
}

std::vector<SequenceShaper::Sequence> SequenceShaper::shape(std::u32string_view run) {
  hb_buffer_clear_contents(buffer_);
  hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0,
                      static_cast<int>(run.size()));
  hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, HB_SCRIPT_COMMON);
  // Joiners and selectors leave no glyph behind, so a sequence that the face joins is one glyph alone.
  hb_buffer_set_flags(buffer_, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_shape(font_, buffer_, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer_, &count);
  std::vector<Sequence> sequences;
  // A cluster is the characters that its glyphs came from, from its first to the next cluster's first.
  for (unsigned first = 0; first < count;) {
    unsigned next = first + 1;
    while (next < count && glyphs[next].cluster == glyphs[first].cluster) ++next;
    const size_t start = glyphs[first].cluster;
    const size_t end = next < count ? glyphs[next].cluster : run.size();
    if (next == first + 1 && end > start + 1 && glyphs[first].codepoint != 0)
      sequences.push_back({start, end - start, characterFor(glyphs[first].codepoint)});
    first = next;
  }
  return sequences;
}

unsigned SequenceShaper::glyphOf(char32_t character) const {
  const size_t index = character - kFirstSequence;
  return character >= kFirstSequence && index < glyphs_.size() ? glyphs_[index] : 0;
}

char32_t SequenceShaper::characterFor(unsigned glyph) {
  const auto [entry, isNew] = characters_.try_emplace(glyph, kFirstSequence + glyphs_.size());
  if (isNew) glyphs_.push_back(glyph);
  return entry->second;
}

}  // namespace sg
