#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Image.h"

namespace sg {

class PictureRows;

/// A picture to draw from. A PNG file or a packed texture is decoded only when it is first drawn, a band of
/// rows at a time that goes to the graphics device at once, so its pixels never lie in main memory whole.
///
/// A packed texture "NAME.xk" may have a copy with fewer pixels beside it, "NAME.1x.xk": the same picture at
/// one pixel a unit, where the file has more. The texture reads whichever suits the window (`suitDensity`).
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Format { kPremultipliedRgba, kCoverage };

  /// Rows of pixels that the graphics device has not seen yet: premultiplied colours, or one byte of coverage
  /// each; whole rows, or a block of `width` pixels from `left`. They stay where they are until the next call
  /// of `takeChangedRows`.
  struct Rows {
    int first = 0;
    int count = 0;
    const void* pixels = nullptr;
    int left = 0;
    /// 0 for whole rows.
    int width = 0;
  };

  /// Null when the file is no picture.
  static std::shared_ptr<Texture> fromFile(const std::filesystem::path& path);
  static std::shared_ptr<Texture> fromImage(Image image);

  Texture(PixelSize size, Format format);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  /// As in its file: what the frames of a sheet are measured against.
  PixelSize getSize() const { return size_; }
  /// Of the pixels that it hands to the graphics device: its size, or its copy's.
  PixelSize getStoredSize() const { return readsCopy_ ? copy_->size : size_; }
  Format getFormat() const { return format_; }
  /// Empty for a texture that was not read from a file.
  const std::filesystem::path& getPath() const { return path_; }

  /// Reads its copy when the window draws fewer pixels a unit than halfway between the copy's and the file's,
  /// else the file; a texture that the device has already had is read again.
  void suitDensity(float pixelsPerUnit);

  /// Decodes the file now, whole. False when it turns out to be damaged; the texture is then transparent.
  bool decode();
  /// Whether every pixel hides what lies behind it; for a file, whether it has no transparency at all.
  bool isOpaque() const;

  /// Writes a block of one-byte pixels into a coverage texture.
  void writeCoverage(int x, int y, PixelSize size, std::span<const uint8_t> coverage);
  /// The coverage of the pixel at `x`, `y` of a coverage texture, counted from the top left.
  uint8_t coverageAt(int x, int y) const {
    return coverage_ ? coverage_[static_cast<size_t>(y) * size_.width + x] : 0;
  }
  /// Writes a block of premultiplied pixels into a colour texture made by size, which keeps them in main
  /// memory from then on, as the glyph atlas's pages of coloured glyphs do.
  void writeColors(int x, int y, PixelSize size, std::span<const Color> pixels);
  /// The pixel at `x`, `y` of what `writeColors` wrote, counted from the top left.
  Color colorAt(int x, int y) const {
    return keptColors_ ? keptColors_[static_cast<size_t>(y) * size_.width + x] : Color{0, 0, 0, 0};
  }
  /// Hands a block of premultiplied pixels to a colour texture made by size. Main memory keeps them only
  /// until the graphics device has them.
  void writeBlock(int x, int y, PixelSize size, std::vector<Color> pixels);
  /// Whether `takeChangedRows` has something to hand over.
  bool hasChangedRows() const {
    return needsDecoding_ || firstChangedRow_ < endOfChangedRows_ || !blocks_.empty();
  }
  /// The rows to hand to the graphics device next; called until it answers none. A file that was not decoded
  /// whole comes a band at a time, straight from the file.
  std::optional<Rows> takeChangedRows();

 private:
  void decodeForDrawing();
  std::optional<Rows> readRows();
  /// Takes the image's pixels over, premultiplied.
  void setPixels(Image image);

  struct Copy {
    std::filesystem::path path;
    PixelSize size;
  };
  struct Block {
    int x = 0;
    int y = 0;
    PixelSize size;
    std::vector<Color> pixels;
  };

  /// The file that the pixels come from.
  const std::filesystem::path& source() const { return readsCopy_ ? copy_->path : path_; }

  PixelSize size_;
  Format format_;
  std::filesystem::path path_;
  std::optional<Copy> copy_;
  bool readsCopy_ = false;
  bool needsDecoding_ = false;
  std::unique_ptr<PictureRows> reading_;
  bool isOpaque_ = false;
  std::vector<Color> colors_;
  std::vector<Color> band_;
  /// Zeroed by the system as its pages are first touched, so that rows no glyph has reached take no memory.
  struct FreeBlock {
    void operator()(void* block) const;
  };
  std::unique_ptr<uint8_t[], FreeBlock> coverage_;
  std::unique_ptr<Color[], FreeBlock> keptColors_;
  /// Copies a block of rows into a kept page, which it makes on the first write.
  template <class Pixel>
  void writeRows(std::unique_ptr<Pixel[], FreeBlock>& page, int x, int y, PixelSize size,
                 std::span<const Pixel> pixels);
  /// Written blocks that the device has yet to have, and the one it was handed last.
  std::deque<Block> blocks_;
  Block handedBlock_;
  int firstChangedRow_ = 0;
  int endOfChangedRows_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace sg
