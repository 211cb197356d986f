/*
 * Holds a picture's pixels until the graphics device has taken them, and hands them over in runs
 * of rows. A picture file is at first opened just for its size and alpha; its rows are decoded
 * band by band when `takeChangedRows` is called, or all at once by `decode`. Pages written piece
 * by piece keep their pixels and track one range of changed rows, while separate blocks wait in a
 * queue. The caller repeats `takeChangedRows` until it returns nothing, which is also when decoded
 * pixels are released.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/render/PictureRows.h"

namespace sg {
namespace {

/// Premultiplies in place; true when every pixel was opaque.
bool premultiply(std::span<Color> pixels) {
  bool isOpaque = true;
  for (Color& pixel : pixels) {
    if (pixel.a == 255) continue;
    isOpaque = false;
    // Adding 127 rounds to the nearest: 201 at alpha 100 is 78.8 and becomes 79, not 78.
    pixel.r = static_cast<uint8_t>((pixel.r * pixel.a + 127) / 255);
    pixel.g = static_cast<uint8_t>((pixel.g * pixel.a + 127) / 255);
    pixel.b = static_cast<uint8_t>((pixel.b * pixel.a + 127) / 255);
  }
  return isOpaque;
}

// "home.xk" gives "home.1x.xk"; other kinds of file have no smaller copy and give an empty path.
std::filesystem::path copyOf(std::filesystem::path packed) {
  return packed.extension() == ".xk" ? packed.replace_extension(".1x.xk") : std::filesystem::path();
}

}  // namespace

Texture::Texture(PixelSize size, Format format) : size_(size), format_(format) {}

void Texture::FreeBlock::operator()(void* block) const {
  std::free(block);  // NOLINT(cppcoreguidelines-no-malloc): it came from calloc
}

Texture::~Texture() = default;

// What `PictureRows` cannot open is loaded whole as an image instead. Null when that fails too.
TexturePtr Texture::fromFile(const std::filesystem::path& path) {
  TexturePtr texture;
  if (const auto rows = PictureRows::open(path)) {
    texture = std::make_shared<Texture>(rows->getSize(), Format::kPremultipliedRgba);
    texture->needsDecoding_ = true;
    texture->isOpaque_ = !rows->hasAlpha();
    const auto copyPath = copyOf(path);
    // A copy that is not narrower than the file would save nothing and is ignored.
    if (const auto copy = copyPath.empty() ? nullptr : PictureRows::open(copyPath);
        copy && copy->getSize().width < rows->getSize().width) {
      texture->copy_ = Copy{copyPath, copy->getSize()};
    }
  } else if (auto image = Image::load(path)) {
    texture = fromImage(std::move(*image));
  }
  if (texture) texture->path_ = path;
  return texture;
}

TexturePtr Texture::fromImage(Image image) {
  auto texture = std::make_shared<Texture>(image.size, Format::kPremultipliedRgba);
  texture->setPixels(std::move(image));
  return texture;
}

// Chooses between the file and its smaller copy, switching at the geometric mean of their
// densities. For a copy of half the width the limit is the root of 2: at 1.3 pixels to the unit
// 1.69 < 2 picks the copy, at 1.5 the file serves. `size_` stays the file's, whichever is read.
void Texture::suitDensity(float pixelsPerUnit) {
  if (!copy_) return;
  const float fileDensity = static_cast<float>(size_.width) / static_cast<float>(copy_->size.width);
  const bool readsCopy = pixelsPerUnit * pixelsPerUnit < fileDensity;
  if (readsCopy == readsCopy_) return;
  readsCopy_ = readsCopy;
  // A reading half done belongs to the other file, so it starts over from the top.
  reading_.reset();
  colors_ = {};
  band_ = {};
  needsDecoding_ = true;
}

bool Texture::decode() {
  // Cleared before the attempt, so a damaged file is tried and reported once; later calls return
  // true.
  if (!std::exchange(needsDecoding_, false)) return true;
  reading_ = PictureRows::open(source());
  const PixelSize size = getStoredSize();
  std::vector<Color> pixels(static_cast<size_t>(size.width) * size.height);
  const bool isSound = reading_ && reading_->getSize() == size && reading_->read(pixels);
  if (!isSound) {
    // The read may have filled part of the pixels, so all are cleared.
    std::ranges::fill(pixels, Color{0, 0, 0, 0});
    isOpaque_ = false;
  } else if (!reading_->isPremultiplied()) {
    premultiply(pixels);
  }
  reading_.reset();
  colors_ = std::move(pixels);
  firstChangedRow_ = 0;
  endOfChangedRows_ = size.height;
  return isSound;
}

void Texture::decodeForDrawing() {
  if (!decode()) gDiagnostics->reportMissing(source().string());
}

bool Texture::isOpaque() const {
  return isOpaque_;
}

void Texture::setPixels(Image image) {
  // A sheet is tens of megabytes, so its pixels are premultiplied where they are and never copied.
  colors_ = std::move(image.pixels);
  // Relies on the image having the size given at construction, since rows are later found by that
  // width.
  isOpaque_ = premultiply(colors_);
  firstChangedRow_ = 0;
  endOfChangedRows_ = size_.height;
}

// Copies a box of tightly packed rows into the page, which is made at the first write and starts
// clear. The box must lie within the texture, as nothing is cut off here.
template <class Pixel>
void Texture::writeRows(std::unique_ptr<Pixel[], FreeBlock>& page, int x, int y, PixelSize size,
                        std::span<const Pixel> pixels) {
  if (!page) {
    // A block this large is mapped afresh, whose pages the system zeroes, so that calloc need not.
    page.reset(
        static_cast<Pixel*>(std::calloc(static_cast<size_t>(size_.width) * size_.height, sizeof(Pixel))));
    if (!page) throw std::bad_alloc();
    // The device's copy starts empty too, down to the lowest row written so far.
    firstChangedRow_ = 0;
  }
  for (ptrdiff_t row = 0; row < size.height; ++row) {
    std::copy_n(pixels.begin() + row * size.width, size.width, page.get() + (y + row) * size_.width + x);
  }
  // One range covers all writes: rows 10 to 20 and 50 to 60 are handed over as 10 to 60.
  firstChangedRow_ = std::min(firstChangedRow_, y);
  endOfChangedRows_ = std::max(endOfChangedRows_, y + size.height);
}

void Texture::writeCoverage(int x, int y, PixelSize size, std::span<const uint8_t> coverage) {
  writeRows(coverage_, x, y, size, coverage);
}

void Texture::writeColors(int x, int y, PixelSize size, std::span<const Color> pixels) {
  writeRows(keptColors_, x, y, size, pixels);
}

// Blocks leave in the order they came and go out as given, so colours must be premultiplied
// already.
void Texture::writeBlock(int x, int y, PixelSize size, std::vector<Color> pixels) {
  blocks_.push_back({x, y, size, std::move(pixels)});
}

std::optional<Texture::Rows> Texture::takeChangedRows() {
  // Frees the block handed over last, so the rows returned by one call are good only until the
  // next.
  handedBlock_ = {};
  if (!blocks_.empty()) {
    handedBlock_ = std::move(blocks_.front());
    blocks_.pop_front();
    const auto& [x, y, size, pixels] = handedBlock_;
    return Rows{.first = y, .count = size.height, .pixels = pixels.data(), .left = x, .width = size.width};
  }
  // If the file cannot be opened, the full decoding below reports it and supplies clear pixels.
  if (needsDecoding_ && (reading_ || (reading_ = PictureRows::open(source())))) return readRows();
  decodeForDrawing();
  const PixelSize size = getStoredSize();
  // Leaves an empty range, from the height down to 0, which the next write's minimum and maximum
  // widen correctly.
  const int first = std::exchange(firstChangedRow_, size.height);
  const int end = std::exchange(endOfChangedRows_, 0);
  if (first >= end) {
    // The device has what was handed over last.
    colors_ = {};
    band_ = {};
    return std::nullopt;
  }
  const size_t start = static_cast<size_t>(first) * size.width;
  // Pages outlive the handing over, because later writes add to them.
  if (keptColors_) return Rows{first, end - first, keptColors_.get() + start};
  if (format_ == Format::kPremultipliedRgba) return Rows{first, end - first, colors_.data() + start};
  return Rows{first, end - first, coverage_.get() + start};
}

std::optional<Texture::Rows> Texture::readRows() {
  const PixelSize size = getStoredSize();
  if (reading_->getSize() != size) {
    // The file changed since its size was read.
    reading_.reset();
    // This clears `needsDecoding_`, so the call below goes past `readRows` and cannot repeat
    // itself.
    decodeForDrawing();
    return takeChangedRows();
  }
  // With 700 of 1000 rows left, this band starts at row 300.
  const int first = size.height - reading_->rowsLeft();
  int count = std::min(reading_->preferredRows(), reading_->rowsLeft());
  // One band's buffer serves them all, and stays in the processor's cache for the device to copy.
  band_.resize(static_cast<size_t>(count) * size.width);
  if (reading_->read(band_)) {
    if (!reading_->isPremultiplied()) premultiply(band_);
  } else {
    // What was read of a damaged file stays; the rest is transparent.
    gDiagnostics->reportMissing(source().string());
    isOpaque_ = false;
    // Stretches the band to the bottom, so the test below ends the reading.
    count = size.height - first;
    band_.assign(static_cast<size_t>(count) * size.width, {0, 0, 0, 0});
  }
  if (first + count == size.height) {
    // The file is closed, but `band_` has to last until the next call, for the rows returned point
    // into it.
    reading_.reset();
    needsDecoding_ = false;
  }
  return Rows{first, count, band_.data()};
}

}  // namespace sg
