#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/Color.h"

namespace sg {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

/// A picture in memory: rows from the top, straight alpha.
struct Image {
  PixelSize size;
  std::vector<Color> pixels;

  static Image filled(PixelSize size, Color color);
  /// Reads PNG, JPEG and the other usual formats, which it tells by their content.
  static std::optional<Image> load(const std::filesystem::path& path);

  bool savePng(const std::filesystem::path& path) const;

  Color& at(int x, int y) { return pixels[static_cast<size_t>(y) * size.width + x]; }
  Color at(int x, int y) const { return pixels[static_cast<size_t>(y) * size.width + x]; }
};

}  // namespace sg
