#include "engine/render/PngRows.h"

#include <csetjmp>

#include <png.h>

namespace sg {
namespace {

/// A picture from outside may claim any size; nothing that we draw is larger than this.
constexpr png_uint_32 kLongestSide = 8192;

/// A damaged file is the caller's to report; libpng would print to the standard error as well.
[[noreturn]] void giveUp(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

}  // namespace

/// libpng's reader. Its errors jump back to the `setjmp` of the call under way, so no object with a
/// destructor may live between that and libpng's own calls.
struct PngRows::Decoder {
  FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;

  ~Decoder() {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file) std::fclose(file);
  }
};

std::unique_ptr<PngRows> PngRows::open(const std::filesystem::path& path) {
  auto decoder = std::make_unique<Decoder>();
  decoder->file = std::fopen(path.c_str(), "rb");
  if (!decoder->file) return nullptr;
  png_byte signature[8];
  if (std::fread(signature, 1, sizeof signature, decoder->file) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0)
    return nullptr;
  decoder->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning);
  if (!decoder->png) return nullptr;
  decoder->info = png_create_info_struct(decoder->png);
  if (!decoder->info) return nullptr;

  png_structp png = decoder->png;
  png_infop info = decoder->info;
  if (setjmp(png_jmpbuf(png))) return nullptr;
  png_init_io(png, decoder->file);
  png_set_sig_bytes(png, sizeof signature);
  png_set_user_limits(png, kLongestSide, kLongestSide);
  png_read_info(png, info);
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return nullptr;

  const png_byte colorType = png_get_color_type(png, info);
  const bool hasAlpha =
      (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  // Every kind of PNG comes out as eight-bit RGBA.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  if (!hasAlpha) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(png, info);

  std::unique_ptr<PngRows> rows(new PngRows(std::move(decoder)));
  rows->size_ = {static_cast<int>(png_get_image_width(png, info)),
                 static_cast<int>(png_get_image_height(png, info))};
  rows->hasAlpha_ = hasAlpha;
  return rows;
}

PngRows::PngRows(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}

PngRows::~PngRows() = default;

bool PngRows::read(std::span<Color> pixels) {
  const auto width = static_cast<size_t>(size_.width);
  const int count = static_cast<int>(pixels.size() / width);
  if (count > rowsLeft()) return false;
  png_structp png = decoder_->png;
  Color* first = pixels.data();
  if (setjmp(png_jmpbuf(png))) {
    nextRow_ = size_.height;
    return false;
  }
  for (int row = 0; row < count; ++row)
    png_read_row(png, reinterpret_cast<png_bytep>(first + row * width), nullptr);
  nextRow_ += count;
  return true;
}

}  // namespace sg
