#include "engine/render/text/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Utf8.h"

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

/// In shares of the font size: how far below the baseline a coloured face's line begins. Its line is fitted
/// onto the square of a Chinese character, which reaches this far below the baseline, so that an emoji stands
/// as tall as the characters around it and on their line.
constexpr float kSquareDescent = 0.12F;

/// What each pixel of a row or column scaled to `to` pixels takes of the `from` pixels it was scaled from:
/// a tent as wide as a pixel of the larger of the two, so that a picture shrunk a lot averages all it covers.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> tapsFor(int from, int to) {
  const float scale = static_cast<float>(to) / static_cast<float>(from);
  const float reach = std::max(1.0F, 1 / scale);
  std::vector<Taps> taps(static_cast<size_t>(to));
  for (int target = 0; target < to; ++target) {
    const float middle = (static_cast<float>(target) + 0.5F) / scale - 0.5F;
    Taps& tap = taps[target];
    tap.first = std::max(0, static_cast<int>(std::ceil(middle - reach)));
    const int last = std::min(from - 1, static_cast<int>(std::floor(middle + reach)));
    float total = 0;
    for (int source = tap.first; source <= last; ++source) {
      const float weight = std::max(0.0F, 1 - std::abs(static_cast<float>(source) - middle) / reach);
      tap.weights.push_back(weight);
      total += weight;
    }
    for (float& weight : tap.weights) weight /= total > 0 ? total : 1;
  }
  return taps;
}

/// A picture of premultiplied BGRA rows scaled to `size`, as premultiplied RGBA.
std::vector<Color> scaledPicture(const FT_Bitmap& bitmap, PixelSize size) {
  constexpr int kChannels = 4;
  const auto width = static_cast<int>(bitmap.width);
  const auto rows = static_cast<int>(bitmap.rows);
  const std::vector<Taps> across = tapsFor(width, size.width);
  const std::vector<Taps> down = tapsFor(rows, size.height);
  // Across first, into red, green, blue and opacity. Each source row is read into numbers once, since a tap
  // reaches several pixels and a pixel serves several taps.
  std::vector<float> wide(static_cast<size_t>(rows) * size.width * kChannels);
  std::vector<float> row(static_cast<size_t>(width) * kChannels);
  for (int y = 0; y < rows; ++y) {
    const uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < width; ++x, source += kChannels) {
      float* pixel = &row[static_cast<size_t>(x) * kChannels];
      pixel[0] = source[2];
      pixel[1] = source[1];
      pixel[2] = source[0];
      pixel[3] = source[3];
    }
    float* target = &wide[static_cast<size_t>(y) * size.width * kChannels];
    for (const Taps& tap : across) {
      const float* pixel = &row[static_cast<size_t>(tap.first) * kChannels];
      for (const float weight : tap.weights) {
        for (int c = 0; c < kChannels; ++c) target[c] += pixel[c] * weight;
        pixel += kChannels;
      }
      target += kChannels;
    }
  }
  const auto channel = [](float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
  };
  std::vector<Color> pixels;
  pixels.reserve(static_cast<size_t>(size.width) * size.height);
  for (const Taps& tap : down) {
    for (int column = 0; column < size.width; ++column) {
      std::array<float, kChannels> sum{};
      for (size_t i = 0; i < tap.weights.size(); ++i) {
        const float* pixel = &wide[((tap.first + i) * size.width + column) * kChannels];
        for (int c = 0; c < kChannels; ++c) sum[c] += pixel[c] * tap.weights[i];
      }
      const uint8_t opacity = channel(sum[3]);
      // Premultiplied, no channel may exceed the opacity.
      pixels.push_back({std::min(channel(sum[0]), opacity), std::min(channel(sum[1]), opacity),
                        std::min(channel(sum[2]), opacity), opacity});
    }
  }
  return pixels;
}

bool isVariationSelector(char32_t character) {
  return character >= 0xfe00 && character <= 0xfe0f;
}

/// What asks for the emoji look of the character before it, and what makes a keycap of a digit.
constexpr char32_t kEmojiLook = 0xfe0f;
constexpr char32_t kKeycap = 0x20e3;

/// Reads big-endian numbers at offsets of a file, failing for good at the first short read.
class FontFileReader {
 public:
  explicit FontFileReader(const std::string& path) : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~FontFileReader() {
    if (file_ >= 0) close(file_);
  }
  FontFileReader(const FontFileReader&) = delete;
  FontFileReader& operator=(const FontFileReader&) = delete;

  bool ok() const { return file_ >= 0 && ok_; }
  uint32_t number(off_t at, int bytes) {
    std::array<unsigned char, 4> buffer{};
    if (!ok() || pread(file_, buffer.data(), bytes, at) != bytes) {
      ok_ = false;
      return 0;
    }
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | buffer[i];
    return value;
  }
  std::string bytes(off_t at, size_t count) {
    std::string text(count, '\0');
    if (!ok() || pread(file_, text.data(), count, at) != static_cast<ssize_t>(count)) ok_ = false;
    return text;
  }

 private:
  int file_;
  bool ok_ = true;
};

/// Whether the family name in the naming table of the font at `font` ends with " SC": read from the file,
/// since opening each face of a collection to ask it costs a few milliseconds a face.
bool isSimplifiedChinese(FontFileReader& file, off_t font) {
  constexpr uint32_t kNameTag = 0x6e616d65;  // "name"
  constexpr uint32_t kFamily = 1;
  const uint32_t tables = file.number(font + 4, 2);
  for (uint32_t table = 0; table < tables && file.ok(); ++table) {
    const off_t record = font + 12 + static_cast<off_t>(table) * 16;
    if (file.number(record, 4) != kNameTag) continue;
    const off_t names = file.number(record + 8, 4);
    const uint32_t count = file.number(names + 2, 2);
    const off_t strings = names + file.number(names + 4, 2);
    for (uint32_t i = 0; i < count && file.ok(); ++i) {
      const off_t entry = names + 6 + static_cast<off_t>(i) * 12;
      const uint32_t platform = file.number(entry, 2);
      if (file.number(entry + 6, 2) != kFamily || (platform != 1 && platform != 3)) continue;
      std::string name = file.bytes(strings + file.number(entry + 10, 2), file.number(entry + 8, 2));
      // The Windows platform writes UTF-16: its Latin letters are every second byte.
      if (platform == 3) {
        std::string latin;
        for (size_t at = 1; at < name.size(); at += 2) latin += name[at];
        name = std::move(latin);
      }
      return std::string_view(name).ends_with(" SC");
    }
  }
  return false;
}

/// The face of a collection whose family is the simplified Chinese one, read from the file's tables; 0 for a
/// file of one face, nothing where the file cannot be read so.
std::optional<FT_Long> findChineseFace(const std::string& path) {
  constexpr uint32_t kCollectionTag = 0x74746366;  // "ttcf"
  FontFileReader file(path);
  if (file.number(0, 4) != kCollectionTag) return file.ok() ? std::optional<FT_Long>(0) : std::nullopt;
  const uint32_t faces = file.number(8, 4);
  for (uint32_t face = 0; face < faces && file.ok(); ++face) {
    if (isSimplifiedChinese(file, file.number(12 + static_cast<off_t>(face) * 4, 4))) return face;
  }
  return std::nullopt;
}

FT_Face openChineseFace(FT_Library library, const std::string& path) {
  if (const auto index = findChineseFace(path)) {
    if (FT_Face face = openFace(library, path, *index)) return face;
  }
  for (FT_Long index = 0; FT_Face face = openFace(library, path, index); ++index) {
    if (face->num_faces == 1 || (face->family_name && std::string_view(face->family_name).ends_with(" SC")))
      return face;
    FT_Done_Face(face);
  }
  return openFace(library, path, 0);
}

}  // namespace

Font::Font(const std::string& path, std::shared_ptr<Font> fallback) : fallback_(std::move(fallback)) {
  if (FT_Init_FreeType(&library_) == 0) face_ = openChineseFace(library_, path);
  if (face_ && !FT_IS_SCALABLE(face_) && face_->num_fixed_sizes > 0) {
    // Its largest pictures, to be scaled down.
    FT_Int largest = 0;
    for (FT_Int i = 1; i < face_->num_fixed_sizes; ++i) {
      if (face_->available_sizes[i].y_ppem > face_->available_sizes[largest].y_ppem) largest = i;
    }
    constexpr float kUnitsPerPixel = 64;
    if (FT_Select_Size(face_, largest) == 0) {
      const FT_Size_Metrics& metrics = face_->size->metrics;
      strikeHeight_ = static_cast<float>(metrics.ascender - metrics.descender) / kUnitsPerPixel;
      strikeDescent_ = static_cast<float>(-metrics.descender) / kUnitsPerPixel;
    }
    if (strikeHeight_ <= 0) {
      FT_Done_Face(face_);
      face_ = nullptr;
    }
  }
}

std::string_view Font::familyName() const {
  return face_ && face_->family_name ? face_->family_name : "";
}

Font::~Font() {
  // It holds the face.
  shaper_.reset();
  FT_Done_FreeType(library_);
}

bool Font::hasGlyph(char32_t character) const {
  return face_ && glyphIndexOf(character) != 0;
}

unsigned Font::glyphIndexOf(char32_t character) const {
  if (character >= kFirstSequence) return shaper_ ? shaper_->glyphOf(character) : 0;
  return FT_Get_Char_Index(face_, character);
}

const Font* Font::drawerOf(char32_t character) const {
  if (hasGlyph(character) || !face_) return this;
  if (fallback_ && fallback_->hasGlyph(character)) return fallback_.get();
  return isVariationSelector(character) ? nullptr : this;
}

float Font::getAdvance(char32_t character) {
  return measureOf(character).advance;
}

const Font::Measure& Font::measureOf(char32_t character) {
  const auto [entry, isNew] = measures_.try_emplace(character);
  if (isNew) {
    const Font* drawer = drawerOf(character);
    entry->second = {.advance = drawer ? drawer->advanceOfOwn(character) : 0,
                     .isDrawnByFallback = drawer && drawer == fallback_.get()};
  }
  return entry->second;
}

bool Font::beginsPictures(std::u32string_view text, size_t at) {
  const char32_t next = text[at + 1];
  return measureOf(text[at]).isDrawnByFallback || next == kEmojiLook || next == kKeycap;
}

bool Font::continuesPictures(char32_t character) {
  return character == kEmojiLook || character == kKeycap || measureOf(character).isDrawnByFallback;
}

std::vector<SequenceShaper::Sequence> Font::findSequences(std::u32string_view text) {
  std::vector<SequenceShaper::Sequence> found;
  if (!fallback_ || !fallback_->isValid()) return found;
  for (size_t start = 0; start + 1 < text.size();) {
    if (!beginsPictures(text, start)) {
      ++start;
      continue;
    }
    size_t end = start + 1;
    while (end < text.size() && continuesPictures(text[end])) ++end;
    if (end > start + 1) {
      for (SequenceShaper::Sequence sequence : fallback_->shaper().shape(text.substr(start, end - start))) {
        sequence.start += start;
        found.push_back(sequence);
      }
    }
    start = end;
  }
  return found;
}

std::u32string Font::joinSequences(std::u32string text) {
  const std::vector<SequenceShaper::Sequence> sequences = findSequences(text);
  if (sequences.empty()) return text;
  std::u32string joined;
  size_t next = 0;
  for (const SequenceShaper::Sequence& sequence : sequences) {
    joined.append(text, next, sequence.start - next);
    joined.push_back(sequence.character);
    next = sequence.start + sequence.length;
  }
  joined.append(text, next);
  return joined;
}

std::vector<std::string_view> Font::splitPictures(std::string_view text) {
  std::vector<std::string_view> characters = utf8Characters(text);
  const std::vector<SequenceShaper::Sequence> sequences = findSequences(decodeUtf8(text));
  if (sequences.empty()) return characters;
  std::vector<std::string_view> pieces;
  size_t next = 0;
  for (const SequenceShaper::Sequence& sequence : sequences) {
    pieces.insert(pieces.end(), characters.begin() + static_cast<ptrdiff_t>(next),
                  characters.begin() + static_cast<ptrdiff_t>(sequence.start));
    const std::string_view first = characters[sequence.start];
    const std::string_view last = characters[sequence.start + sequence.length - 1];
    pieces.emplace_back(first.data(), static_cast<size_t>(last.data() + last.size() - first.data()));
    next = sequence.start + sequence.length;
  }
  pieces.insert(pieces.end(), characters.begin() + static_cast<ptrdiff_t>(next), characters.end());
  return pieces;
}

SequenceShaper& Font::shaper() {
  if (!shaper_) shaper_ = std::make_unique<SequenceShaper>(face_);
  return *shaper_;
}

float Font::advanceOfOwn(char32_t character) const {
  if (!face_) return 1;
  const FT_UInt index = glyphIndexOf(character);
  FT_Fixed advance = 0;
  if (strikeHeight_ > 0) {
    // In 16.16 pixels of its pictures' size. The picture's record holds its metrics before its image, so they
    // are read without decoding the PNG, which would cost as much as drawing the emoji.
    constexpr float kUnit = 1 << 16;
    return FT_Get_Advance(face_, index, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY, &advance) == 0
               ? static_cast<float>(advance) / kUnit / strikeHeight_
               : 1;
  }
  return FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance) == 0
             ? static_cast<float>(advance) / static_cast<float>(face_->units_per_EM)
             : 1;
}

bool Font::isColored(char32_t character) const {
  const Font* drawer = drawerOf(character);
  return drawer && drawer->face_ && drawer->strikeHeight_ > 0;
}

GlyphBitmap Font::rasterise(char32_t character, float pixelSize) const {
  const Font* drawer = drawerOf(character);
  return drawer ? drawer->rasteriseOwn(character, pixelSize) : GlyphBitmap{};
}

GlyphBitmap Font::rasteriseInColor(char32_t character, float pixelSize) const {
  if (FT_Load_Glyph(face_, glyphIndexOf(character), FT_LOAD_COLOR) != 0) return {};
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return {};
  // The picture's line, from its descent to its ascent, becomes the square of a Chinese character.
  const float scale = pixelSize / strikeHeight_;
  const PixelSize size{std::max(1, static_cast<int>(std::lround(static_cast<float>(bitmap.width) * scale))),
                       std::max(1, static_cast<int>(std::lround(static_cast<float>(bitmap.rows) * scale)))};
  GlyphBitmap glyph{
      size, static_cast<int>(std::lround(static_cast<float>(slot->bitmap_left) * scale)),
      static_cast<int>(std::lround((static_cast<float>(slot->bitmap_top) + strikeDescent_) * scale -
                                   kSquareDescent * pixelSize))};
  glyph.colors = scaledPicture(bitmap, size);
  glyph.coverage.reserve(glyph.colors.size());
  for (const Color& pixel : glyph.colors) glyph.coverage.push_back(pixel.a);
  return glyph;
}

GlyphBitmap Font::rasteriseOwn(char32_t character, float pixelSize) const {
  constexpr float kUnitsPerPixel = 64;
  if (!face_) return {};
  if (strikeHeight_ > 0) return rasteriseInColor(character, pixelSize);
  const long size = std::lround(pixelSize * kUnitsPerPixel);
  if (size != sizeSet_) {
    if (FT_Set_Char_Size(face_, 0, size, 0, 0) != 0) return {};
    sizeSet_ = size;
  }
  if (FT_Load_Glyph(face_, glyphIndexOf(character),
                    FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
    return {};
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
