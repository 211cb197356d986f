#include "engine/render/Image.h"

#include <memory>

#include <SDL_image.h>

#include "engine/render/PictureRows.h"

namespace sg {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A picture from outside may claim any size; nothing that we draw is larger than this.
constexpr int kLongestSide = 8192;

bool isPlausible(PixelSize size) {
  return size.width > 0 && size.height > 0 && size.width <= kLongestSide && size.height <= kLongestSide;
}

/// A PNG file decodes straight into the image's own pixels: a sheet is tens of megabytes, and a decoder's
/// buffer beside it would double what a picture costs while it loads.
std::optional<Image> readPng(PictureRows& rows) {
  auto image = Image::filled(rows.getSize(), {});
  if (!rows.read(image.pixels)) return std::nullopt;
  return image;
}

Surface loadSurface(const std::filesystem::path& path) {
  Surface rgba(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!rgba || !isPlausible({rgba->w, rgba->h})) return {nullptr, SDL_FreeSurface};
  if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return rgba;
}

}  // namespace

Image Image::filled(PixelSize size, Color color) {
  return {size, std::vector(static_cast<size_t>(size.width) * size.height, color)};
}

std::optional<Image> Image::load(const std::filesystem::path& path) {
  if (const auto rows = PictureRows::open(path); rows && !rows->isPremultiplied()) return readPng(*rows);
  // The other formats are small pictures from outside: banners and avatars.
  const Surface rgba = loadSurface(path);
  if (!rgba) return std::nullopt;
  // Rows of four-byte pixels have no padding.
  const auto* first = static_cast<const Color*>(rgba->pixels);
  return Image{{rgba->w, rgba->h}, {first, first + static_cast<ptrdiff_t>(rgba->w) * rgba->h}};
}

bool Image::savePng(const std::filesystem::path& path) const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), size.width, size.height, 32,
                                         size.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace sg
