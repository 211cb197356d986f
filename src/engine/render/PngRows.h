#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/base/Color.h"
#include "engine/render/Image.h"

namespace sg {

/// A PNG file read from the top a few rows at a time, as straight RGBA, so that a sheet of tens of megabytes
/// can go to the graphics device without ever lying whole in main memory.
class PngRows {
 public:
  /// Null when the file is no PNG, is damaged before its pixels, or is interlaced (its rows come in passes).
  static std::unique_ptr<PngRows> open(const std::filesystem::path& path);

  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;
  ~PngRows();

  PixelSize getSize() const { return size_; }
  /// Whether the file has transparency of any kind: an alpha channel or a transparent colour.
  bool hasAlpha() const { return hasAlpha_; }
  int rowsLeft() const { return size_.height - nextRow_; }

  /// Reads the next `pixels.size() / width` rows. False when the file turns out to be damaged; what is left
  /// of the span is then undefined and nothing more can be read.
  bool read(std::span<Color> pixels);

 private:
  struct Decoder;

  explicit PngRows(std::unique_ptr<Decoder> decoder);

  std::unique_ptr<Decoder> decoder_;
  PixelSize size_;
  bool hasAlpha_ = false;
  int nextRow_ = 0;
};

}  // namespace sg
