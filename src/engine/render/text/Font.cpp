#include "engine/render/text/Font.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

namespace sg {
namespace {

FT_Face openFace(FT_Library library, const std::string& path, FT_Long index) {
  FT_Face face = nullptr;
  return FT_New_Face(library, path.c_str(), index, &face) == 0 ? face : nullptr;
}

FT_Face openChineseFace(FT_Library library, const std::string& path) {
  for (FT_Long index = 0; FT_Face face = openFace(library, path, index); ++index) {
    if (face->num_faces == 1 || (face->family_name && std::string_view(face->family_name).ends_with(" SC")))
      return face;
    FT_Done_Face(face);
  }
  return openFace(library, path, 0);
}

}  // namespace

Font::Font(const std::string& path) {
  if (FT_Init_FreeType(&library_) == 0) face_ = openChineseFace(library_, path);
}

Font::~Font() {
  FT_Done_FreeType(library_);
}

bool Font::hasGlyph(char32_t character) const {
  return face_ && FT_Get_Char_Index(face_, character) != 0;
}

float Font::getAdvance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character, 1.0F);
  FT_Fixed units = 0;
  if (isNew && face_ &&
      FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units) == 0) {
    entry->second = static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
  }
  return entry->second;
}

GlyphBitmap Font::rasterise(char32_t character, float pixelSize) const {
  constexpr float kUnitsPerPixel = 64;
  if (!face_ || FT_Set_Char_Size(face_, 0, std::lround(pixelSize * kUnitsPerPixel), 0, 0) != 0 ||
      FT_Load_Char(face_, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  const FT_Bitmap& bitmap = face_->glyph->bitmap;
  GlyphBitmap glyph{{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                    face_->glyph->bitmap_left,
                    face_->glyph->bitmap_top};
  for (ptrdiff_t row = 0; row < glyph.size.height; ++row) {
    const uint8_t* first = bitmap.buffer + row * bitmap.pitch;
    glyph.coverage.insert(glyph.coverage.end(), first, first + bitmap.width);
  }
  return glyph;
}

}  // namespace sg
