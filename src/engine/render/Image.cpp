#include "engine/render/Image.h"

#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

#include <SDL_image.h>

namespace sg {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A picture from outside may claim any size; nothing that we draw is larger than this.
constexpr int kLongestSide = 8192;

bool isPlausible(PixelSize size) {
  return size.width > 0 && size.height > 0 && size.width <= kLongestSide && size.height <= kLongestSide;
}

}  // namespace

Image Image::filled(PixelSize size, Color color) {
  return {size, std::vector(static_cast<size_t>(size.width) * size.height, color)};
}

std::optional<Image> Image::load(const std::filesystem::path& path) {
  Surface rgba(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!rgba || !isPlausible({rgba->w, rgba->h})) return std::nullopt;
  // Most pictures decode in this format already, and a sheet is too large to be copied for nothing.
  if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
  }

  // Rows of four-byte pixels have no padding.
  const auto* first = static_cast<const Color*>(rgba->pixels);
  return Image{{rgba->w, rgba->h}, {first, first + static_cast<ptrdiff_t>(rgba->w) * rgba->h}};
}

std::optional<PixelSize> Image::peekPngSize(const std::filesystem::path& path) {
  constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  std::array<char, kStart.size() + 8> header{};
  if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
  if (std::string_view(header.data(), kStart.size()) != kStart) return std::nullopt;

  std::array<Uint32, 2> sides{};
  std::memcpy(sides.data(), &header[kStart.size()], sizeof sides);
  const PixelSize size{static_cast<int>(SDL_SwapBE32(sides[0])), static_cast<int>(SDL_SwapBE32(sides[1]))};
  return isPlausible(size) ? std::optional(size) : std::nullopt;
}

bool Image::savePng(const std::filesystem::path& path) const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), size.width, size.height, 32,
                                         size.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace sg
