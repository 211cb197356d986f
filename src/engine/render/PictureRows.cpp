/*
 * Reads PNG files and packed textures through one interface, a run of rows at a time.
 * `PictureRows::open` tells the two apart by their first bytes and hands the file to `PngRows` or
 * `PackedRows`, which check the header before any pixel memory is needed. `read` then checks each
 * request, lets the subclass decode it and counts the rows. Both formats are read strictly
 * forward, so the file's position and the row count have to advance together, and a failed decode
 * ends the picture.
 */
#include "engine/render/PictureRows.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <png.h>
#include <zstd.h>

#include "engine/render/PackedPicture.h"

namespace sg {
namespace {

/// A picture from outside may claim any size; nothing that we draw is larger than this.
constexpr uint32_t kLongestSide = 8192;

// Zero is refused because `read` divides by the width. The upper limit lets both sides fit an
// `int` and keeps a whole picture to 8192 x 8192 x 4 bytes, 256 MiB.
bool isPlausible(uint32_t width, uint32_t height) {
  return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

/// A damaged file is the caller's to report; libpng would print to the standard error as well.
[[noreturn]] void giveUp(png_structp png, png_const_charp /*message*/) {
  // libpng does not allow an error handler to return. The jump makes the `setjmp` under way yield
  // 1, and its caller then reports failure.
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// libpng's reader. Its errors jump back to the `setjmp` of the call under way, so no object with a
/// destructor may come to life between that and libpng's own calls.
class PngRows final : public PictureRows {
 public:
  // Owns the file and libpng's structures together, so that an early return at any stage of `open`
  // releases what exists by then. A copy would release them twice.
  struct Decoder {
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
      png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
      if (file) std::fclose(file);
    }

    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
  };

  /// Takes the file with its signature read.
  static std::unique_ptr<PictureRows> open(FILE* file) {
    // Takes the file over before anything can fail. It is also made before the `setjmp` and not
    // changed until libpng's last call, so it is still valid after a jump.
    auto decoder = std::make_unique<Decoder>();
    decoder->file = file;
    decoder->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning);
    if (!decoder->png) return nullptr;
    decoder->info = png_create_info_struct(decoder->png);
    if (!decoder->info) return nullptr;

    png_structp png = decoder->png;
    png_infop info = decoder->info;
    if (setjmp(png_jmpbuf(png))) return nullptr;
    png_init_io(png, file);
    // The file already stands behind the 8 signature bytes, so libpng must not look for them.
    png_set_sig_bytes(png, 8);
    png_set_user_limits(png, kLongestSide, kLongestSide);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return nullptr;

    // Asked before `png_read_update_info`: from then on the info describes the converted rows,
    // which have alpha even when the file has none.
    const png_byte colorType = png_get_color_type(png, info);
    const bool hasAlpha =
        (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Every kind of PNG comes out as eight-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // An opaque file gets a fourth byte of 255 after each RGB triple. `readRows` counts on four
    // bytes a pixel: a row of 100 pixels fills 400 bytes, not 300.
    if (!hasAlpha) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const PixelSize size{static_cast<int>(png_get_image_width(png, info)),
                         static_cast<int>(png_get_image_height(png, info))};
    return std::unique_ptr<PictureRows>(new PngRows(std::move(decoder), size, hasAlpha));
  }

 private:
  PngRows(std::unique_ptr<Decoder> decoder, PixelSize size, bool hasAlpha)
      : PictureRows(size, hasAlpha, false), decoder_(std::move(decoder)) {}

  // Sets a jump target of its own, since the one from `open` ended when that function returned.
  // Only plain values are in use after it.
  bool readRows(std::span<Color> pixels) override {
    const auto width = static_cast<size_t>(getSize().width);
    const size_t count = pixels.size() / width;
    png_structp png = decoder_->png;
    Color* first = pixels.data();
    if (setjmp(png_jmpbuf(png))) return false;
    for (size_t row = 0; row < count; ++row)
      png_read_row(png, reinterpret_cast<png_bytep>(first + row * width), nullptr);
    return true;
  }

  std::unique_ptr<Decoder> decoder_;
};

/// A packed texture: each band decodes straight into its rows.
class PackedRows final : public PictureRows {
 public:
  /// Takes the file with its header read.
  static std::unique_ptr<PictureRows> open(std::ifstream file, const PackedPictureHeader& header) {
    // Checked before the sizes below are worked out from these numbers.
    if (!isPlausible(header.width, header.height) || header.bandRows > kMostBandRows) return nullptr;
    // A height of 100 with bands of 64 rows gives (100 + 63) / 64 = 2 bands, so 8 bytes of table.
    std::string table(static_cast<size_t>(header.countBands()) * 4, '\0');
    if (!file.read(table.data(), static_cast<std::streamsize>(table.size()))) return nullptr;
    // The most that zstd may need for a full band. A larger entry means a damaged table, and it is
    // refused before `readRows` would allocate that much.
    const size_t largest = ZSTD_compressBound(static_cast<size_t>(header.width) * header.bandRows * 4);
    std::vector<uint32_t> sizes;
    for (size_t at = 0; at < table.size(); at += 4) {
      sizes.push_back(PackedPictureHeader::readNumber(table, at, 4));
      if (sizes.back() > largest) return nullptr;
    }
    Decoder decoder(ZSTD_createDCtx());
    if (!decoder) return nullptr;
    const PixelSize size{static_cast<int>(header.width), static_cast<int>(header.height)};
    return std::unique_ptr<PictureRows>(new PackedRows(std::move(file), std::move(sizes), std::move(decoder),
                                                       size, header.hasAlpha, header.bandRows));
  }

  // A band decodes only as a whole, so reads have to keep to this step.
  int preferredRows() const override { return bandRows_; }

 private:
  /// Larger bands would make a read cost the memory that bands are there to save.
  static constexpr int kMostBandRows = 512;

  struct FreeDecoder {
    void operator()(ZSTD_DCtx* decoder) const { ZSTD_freeDCtx(decoder); }
  };
  using Decoder = std::unique_ptr<ZSTD_DCtx, FreeDecoder>;

  PackedRows(std::ifstream file, std::vector<uint32_t> sizes, Decoder decoder, PixelSize size, bool hasAlpha,
             int bandRows)
      : PictureRows(size, hasAlpha, true),
        file_(std::move(file)),
        sizes_(std::move(sizes)),
        decoder_(std::move(decoder)),
        bandRows_(bandRows) {}

  /// Reads whole bands only.
  bool readRows(std::span<Color> pixels) override {
    const int width = getSize().width;
    const int height = getSize().height;
    // `read` counts the rows only after this call, so this is still the first row wanted.
    const int first = height - rowsLeft();
    const auto count = static_cast<int>(pixels.size() / width);
    // With a height of 100 and bands of 64, reads of 64 and then 36 rows pass, and so does one of
    // all 100. A first read of 32 fails: it ends neither at a band's edge nor at the picture's.
    if (first % bandRows_ != 0 || (count % bandRows_ != 0 && first + count != height)) return false;

    for (int row = 0; row < count; row += bandRows_) {
      // The bands lie one after another in the file, so reading on without a seek meets the band
      // of this index. The buffer is used again for each band.
      frame_.resize(sizes_[(first + row) / bandRows_]);
      if (!file_.read(frame_.data(), static_cast<std::streamsize>(frame_.size()))) return false;
      // The last band may be short: 36 rows in the example above.
      const size_t rows = std::min(bandRows_, count - row);
      const std::span<Color> into = pixels.subspan(static_cast<size_t>(row) * width, rows * width);
      const size_t size =
          ZSTD_decompressDCtx(decoder_.get(), into.data(), into.size_bytes(), frame_.data(), frame_.size());
      // A frame that decodes to fewer bytes is damage too, as it would leave rows unfilled.
      if (ZSTD_isError(size) || size != into.size_bytes()) return false;
    }
    return true;
  }

  std::ifstream file_;
  std::vector<uint32_t> sizes_;
  Decoder decoder_;
  int bandRows_;
  std::string frame_;
};

}  // namespace

// Reads 8 bytes first, enough for a PNG signature, then the rest of the packed header behind them
// in the same string. A shorter file gives null.
std::unique_ptr<PictureRows> PictureRows::open(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string start(PackedPictureHeader::kSize, '\0');
  if (!file.read(start.data(), 8)) return nullptr;
  if (png_sig_cmp(reinterpret_cast<png_const_bytep>(start.data()), 0, 8) == 0) {
    file.close();
    FILE* png = std::fopen(path.c_str(), "rb");
    // libpng reads from a C `FILE`, so the PNG is opened again and moved past the signature, as
    // `PngRows::open` expects.
    if (!png || std::fseek(png, 8, SEEK_SET) != 0) {
      if (png) std::fclose(png);
      return nullptr;
    }
    return PngRows::open(png);
  }
  if (!file.read(start.data() + 8, PackedPictureHeader::kSize - 8)) return nullptr;
  const auto header = PackedPictureHeader::decode(start);
  // The file now stands at the table of band sizes, right behind the header.
  return header ? PackedRows::open(std::move(file), *header) : nullptr;
}

// A request that is not whole rows, or is for more than are left, is refused without moving on: at
// a width of 10, a span of 25 pixels fails and a correct one may follow.
bool PictureRows::read(std::span<Color> pixels) {
  const auto width = static_cast<size_t>(size_.width);
  const auto count = static_cast<int>(pixels.size() / width);
  if (pixels.size() % width != 0 || count > rowsLeft()) return false;
  if (!readRows(pixels)) {
    // The decoder's place in the file is unknown after a failure. With no rows left, later
    // requests for rows are refused above.
    nextRow_ = size_.height;
    return false;
  }
  nextRow_ += count;
  return true;
}

}  // namespace sg
