#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/base/Color.h"
#include "engine/render/Image.h"

namespace sg {

/// A picture file read from the top a few rows at a time, so that a sheet of tens of megabytes can go to the
/// graphics device without ever lying whole in main memory. A PNG file comes as straight RGBA, a packed
/// texture
/// (`PackedPicture.h`) premultiplied.
class PictureRows {
 public:
  /// Null for a file that is neither, is damaged before its pixels, or is an interlaced PNG (whose rows come
  /// in passes).
  static std::unique_ptr<PictureRows> open(const std::filesystem::path& path);

  PictureRows(const PictureRows&) = delete;
  PictureRows& operator=(const PictureRows&) = delete;
  virtual ~PictureRows() = default;

  PixelSize getSize() const { return size_; }
  /// Whether the file has transparency of any kind.
  bool hasAlpha() const { return hasAlpha_; }
  bool isPremultiplied() const { return isPremultiplied_; }
  int rowsLeft() const { return size_.height - nextRow_; }
  /// How many rows to read at a time, which every read but the last must take: what is read fastest without
  /// costing much memory.
  virtual int preferredRows() const { return kUsualRows; }

  /// Reads the next `pixels.size() / width` rows. False when the file turns out to be damaged; what is left
  /// of the span is then undefined and nothing more can be read.
  bool read(std::span<Color> pixels);

 protected:
  static constexpr int kUsualRows = 64;

  PictureRows(PixelSize size, bool hasAlpha, bool isPremultiplied)
      : size_(size), hasAlpha_(hasAlpha), isPremultiplied_(isPremultiplied) {}

  /// Fills the span with whole rows, as many as it holds.
  virtual bool readRows(std::span<Color> pixels) = 0;

 private:
  PixelSize size_;
  bool hasAlpha_;
  bool isPremultiplied_;
  int nextRow_ = 0;
};

}  // namespace sg
