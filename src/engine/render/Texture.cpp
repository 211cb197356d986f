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
  } else if (const auto image = Image::load(path)) {
    texture = fromImage(*image);
  }
  if (texture) texture->path_ = path;
  return texture;
}

TexturePtr Texture::fromImage(const Image& image) {
  auto texture = std::make_shared<Texture>(image.size, Format::kPremultipliedRgba);
  texture->setPixels(image);
  return texture;
}

bool Texture::decode() {
  if (!std::exchange(needsDecoding_, false)) return true;
  const auto image = Image::load(path_);
  const bool isSound = image && image->size == size_;
  if (isSound) {
    setPixels(*image);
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

void Texture::setPixels(const Image& image) {
  const auto* source = reinterpret_cast<const uint8_t*>(image.pixels.data());
  bytes_.assign(source, source + image.pixels.size() * sizeof(Color));
  isOpaque_ = true;
  for (uint8_t *pixel = bytes_.data(), *end = pixel + bytes_.size(); pixel != end; pixel += sizeof(Color)) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    isOpaque_ = false;
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
  }
  firstChangedRow_ = 0;
  endOfChangedRows_ = size_.height;
}

void Texture::writeCoverage(int x, int y, PixelSize size, std::span<const uint8_t> coverage) {
  if (bytes_.empty()) {
    bytes_.resize(static_cast<size_t>(size_.width) * size_.height);
    endOfChangedRows_ = size_.height;
  }
  for (ptrdiff_t row = 0; row < size.height; ++row) {
    std::copy_n(coverage.begin() + row * size.width, size.width,
                bytes_.begin() + (y + row) * size_.width + x);
  }
  firstChangedRow_ = std::min(firstChangedRow_, y);
  endOfChangedRows_ = std::max(endOfChangedRows_, y + size.height);
}

std::optional<Texture::Rows> Texture::takeChangedRows() {
  decodeForDrawing();
  const int first = std::exchange(firstChangedRow_, size_.height);
  const int end = std::exchange(endOfChangedRows_, 0);
  if (first >= end) return std::nullopt;
  if (format_ == Format::kPremultipliedRgba) return Rows{first, end - first, std::exchange(bytes_, {})};

  const auto rowAt = [this](ptrdiff_t row) { return bytes_.begin() + row * size_.width; };
  return Rows{first, end - first, {rowAt(first), rowAt(end)}};
}

}  // namespace sg
