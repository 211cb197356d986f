#include "engine/render/text/Font.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sg {
namespace {

unsigned long readAt(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
  // Asked for nothing, FreeType only seeks, and wants 0 for success.
  if (count == 0) return offset <= stream->size ? 0 : 1;
  const ssize_t got = pread(stream->descriptor.value, buffer, count, static_cast<off_t>(offset));
  return got < 0 ? 0 : static_cast<unsigned long>(got);
}

void closeStream(FT_Stream stream) {
  close(stream->descriptor.value);
  delete stream;
}

/// The face reads its file as it needs it. Mapped whole, the pages that a Chinese glyph's outline touches,
/// and the ones the system reads ahead of them, would stay in memory: 15 MB of a 17 MB face after a few
/// screens.
FT_Face openFace(FT_Library library, const std::string& path, FT_Long index) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0) {
    if (file >= 0) close(file);
    return nullptr;
  }
  auto* stream = new FT_StreamRec{};
  stream->size = static_cast<unsigned long>(status.st_size);
  stream->descriptor.value = file;
  stream->read = readAt;
  stream->close = closeStream;
  FT_Open_Args args{};
  args.flags = FT_OPEN_STREAM;
  args.stream = stream;
  // FreeType closes the stream itself, also when the face can't be opened.
  FT_Face face = nullptr;
  return FT_Open_Face(library, &args, index, &face) == 0 ? face : nullptr;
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
  if (!face_) return {};
  const long size = std::lround(pixelSize * kUnitsPerPixel);
  if (size != sizeSet_) {
    if (FT_Set_Char_Size(face_, 0, size, 0, 0) != 0) return {};
    sizeSet_ = size;
  }
  if (FT_Load_Char(face_, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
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
