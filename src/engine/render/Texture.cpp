#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/base/Diagnostics.h"

namespace sg {

TexturePtr Texture::fromFile(const std::filesystem::path& path) {
  TexturePtr texture;
  if (const auto size = Image::peekPngSize(path)) {
    texture = std::make_shared<Texture>(*size, Format::kPremultipliedRgba);
    texture->needsDecoding_ = true;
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

bool Texture::decode() {
  if (!std::exchange(needsDecoding_, false)) return true;
  auto image = Image::load(path_);
  const bool isSound = image && image->size == size_;
  if (isSound) {
    setPixels(std::move(*image));
  } else {
    setPixels(Image::filled(size_, {0, 0, 0, 0}));
  }
  return isSound;
}

void Texture::decodeForDrawing() {
  if (!decode()) gDiagnostics->reportMissing(path_.string());
}

bool Texture::isOpaque() {
  decodeForDrawing();
  return isOpaque_;
}

void Texture::setPixels(Image image) {
  // A sheet is tens of megabytes, so its pixels are premultiplied where they are and never copied.
  colors_ = std::move(image.pixels);
  isOpaque_ = true;
  for (Color& pixel : colors_) {
    if (pixel.a == 255) continue;
    isOpaque_ = false;
    pixel.r = static_cast<uint8_t>((pixel.r * pixel.a + 127) / 255);
    pixel.g = static_cast<uint8_t>((pixel.g * pixel.a + 127) / 255);
    pixel.b = static_cast<uint8_t>((pixel.b * pixel.a + 127) / 255);
  }
  firstChangedRow_ = 0;
  endOfChangedRows_ = size_.height;
}

void Texture::writeCoverage(int x, int y, PixelSize size, std::span<const uint8_t> coverage) {
  if (coverage_.empty()) {
    coverage_.resize(static_cast<size_t>(size_.width) * size_.height);
    endOfChangedRows_ = size_.height;
  }
  for (ptrdiff_t row = 0; row < size.height; ++row) {
    std::copy_n(coverage.begin() + row * size.width, size.width,
                coverage_.begin() + (y + row) * size_.width + x);
  }
  firstChangedRow_ = std::min(firstChangedRow_, y);
  endOfChangedRows_ = std::max(endOfChangedRows_, y + size.height);
}

std::optional<Texture::Rows> Texture::takeChangedRows() {
  decodeForDrawing();
  const int first = std::exchange(firstChangedRow_, size_.height);
  const int end = std::exchange(endOfChangedRows_, 0);
  if (first >= end) return std::nullopt;
  if (format_ == Format::kPremultipliedRgba) {
    return Rows{.first = first, .count = end - first, .colors = std::exchange(colors_, {})};
  }
  const auto rowAt = [this](ptrdiff_t row) { return coverage_.begin() + row * size_.width; };
  return Rows{.first = first, .count = end - first, .coverage = {rowAt(first), rowAt(end)}};
}

}  // namespace sg
