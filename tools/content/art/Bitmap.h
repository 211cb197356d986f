#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sg::tools {

struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// A picture in memory: premultiplied ARGB, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  static Bitmap clear(int width, int height);
  /// Draws an SVG document to fill the size. Throws std::invalid_argument for a bad one.
  static Bitmap fromSvg(const std::string& svg, int width, int height);

  uint32_t at(int x, int y) const { return pixels[y * width + x]; }

  /// The smallest box around everything visible.
  PixelBox inkBox() const;
  /// The largest box of the picture's proportions in its middle that is clear, with a clear pixel around it;
  /// empty when there is none.
  PixelBox clearMiddle() const;
  Bitmap cropped(const PixelBox& box) const;
  /// The picture at a smaller size, each pixel the average of the part of the picture that it covers.
  Bitmap shrunk(int newWidth, int newHeight) const;
  /// Copies the picture in and repeats its edge pixels `border` times around it.
  void paste(const Bitmap& picture, int left, int top, int border);

  /// Writes a packed texture for the extension ".xk", a JPEG for ".jpg", otherwise a PNG.
  void save(const std::filesystem::path& path) const;
};

}  // namespace sg::tools
