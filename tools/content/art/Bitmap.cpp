/*
 * Draws SVG into 32-bit pixels through librsvg and cairo, and measures, crops, shrinks, pastes and
 * saves them. A pixel holds alpha in its top byte, then red, green and blue, and the colours stay
 * premultiplied by alpha until they are saved. Alpha is divided out for PNG and JPEG, while the
 * packed texture takes the channels as they are. Rows lie end to end without padding, so the pixel
 * at x, y has the index y * width + x.
 */
#include "content/art/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <librsvg/rsvg.h>

#include "content/Disk.h"
#include "engine/render/PackedPicture.h"

namespace sg::tools {
namespace {

/// Slow to pack, as fast to unpack as any; the sheets are packed once a build and unpacked at every start.
constexpr int kPackingLevel = 19;

template <class T>
using Object = std::unique_ptr<T, decltype(&g_object_unref)>;

// Takes ownership of the error: its message is copied before it is freed, and then thrown. Null
// means success.
void throwIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::invalid_argument(message);
}

std::vector<uint8_t> toStraightAlpha(const std::vector<uint32_t>& pixels, bool keepsAlpha) {
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels.size() * 4);
  for (const uint32_t pixel : pixels) {
    const uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      const uint32_t level = pixel >> shift & 0xff;
      // Adding half of alpha rounds the division to the nearest: level 64 at alpha 128 gives (64 *
      // 255 + 64) / 128 = 128. Alpha 0 cannot be divided by, and at 255 the level is already
      // right.
      bytes.push_back(alpha == 0 || alpha == 255 ? level : (level * 255 + alpha / 2) / alpha);
    }
    if (keepsAlpha) bytes.push_back(alpha);
  }
  return bytes;
}

/// The packed texture that the game decodes fastest; see `PackedPicture.h`.
void savePacked(const Bitmap& bitmap, const std::filesystem::path& path) {
  std::string rgba;
  rgba.reserve(bitmap.pixels.size() * 4);
  for (const uint32_t pixel : bitmap.pixels) {
    // Shifting fixes the order as red, green, blue, alpha, whatever the byte order of the machine.
    for (const int shift : {16, 8, 0, 24}) rgba += static_cast<char>(pixel >> shift & 0xff);
  }
  const PackedPictureHeader header{
      .width = static_cast<uint32_t>(bitmap.width),
      .height = static_cast<uint32_t>(bitmap.height),
      .hasAlpha = std::ranges::any_of(bitmap.pixels, [](uint32_t pixel) { return pixel >> 24 != 0xff; })};

  writeBytes(path, packPicture(header, rgba, kPackingLevel));
}

/// For each pixel of a row of `to` pixels, the pixels of a row of `from` that it covers and how much of each.
struct Cover {
  int first = 0;
  std::vector<float> shares;
};

// Shrinking 3 pixels to 2 makes the step 1.5: the first cover takes 2/3 of its colour from pixel 0
// and 1/3 from pixel 1, the second 1/3 from pixel 1 and 2/3 from pixel 2. The shares of a cover
// add up to one, apart from rounding, so an even colour stays as it is.
std::vector<Cover> coversOf(int from, int to) {
  const double step = static_cast<double>(from) / to;
  std::vector<Cover> covers(to);
  for (int i = 0; i < to; ++i) {
    const double begin = i * step;
    const double end = (i + 1) * step;
    Cover& cover = covers[i];
    cover.first = static_cast<int>(begin);
    for (int source = cover.first; source < from && source < end; ++source) {
      const double overlap = std::min<double>(end, source + 1) - std::max<double>(begin, source);
      cover.shares.push_back(static_cast<float>(overlap / step));
    }
  }
  return covers;
}

}  // namespace

Bitmap Bitmap::clear(int width, int height) {
  return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
}

Bitmap Bitmap::fromSvg(const std::string& svg, int width, int height) {
  GError* error = nullptr;
  const Object<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  throwIfSet(error);

  Bitmap bitmap = clear(width, height);
  // The surface borrows the bitmap's pixels, so cairo draws straight into them; they must not move
  // or go away before it is destroyed.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* canvas = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
  // Both are released before the error is checked, since throwIfSet may leave the function.
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);
  throwIfSet(error);
  return bitmap;
}

PixelBox Bitmap::inkBox() const {
  // The edges start inside out, so that the first pixel with ink sets all four. Right and bottom
  // lie one past the ink, and a right edge still at 0 means that there is none.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

// Grows a centred box, in the picture's proportions, until it or the ring of one pixel around it
// meets ink. In a picture of 200 by 100, a half width of 40 gives a half height of 20 and a box of
// 80 by 40 at 60, 30.
PixelBox Bitmap::clearMiddle() const {
  const auto boxOf = [this](int halfWidth) {
    const int halfHeight = halfWidth * height / width;
    return PixelBox{width / 2 - halfWidth, height / 2 - halfHeight, 2 * halfWidth, 2 * halfHeight};
  };
  const auto isClear = [this](const PixelBox& box) {
    for (int y = std::max(box.y - 1, 0); y < std::min(box.y + box.height + 1, height); ++y) {
      for (int x = std::max(box.x - 1, 0); x < std::min(box.x + box.width + 1, width); ++x) {
        if (at(x, y) != 0) return false;
      }
    }
    return true;
  };
  // The half width stays below half the picture's, so a wholly clear picture 200 pixels wide stops
  // at 99.
  int clear = 0;
  while (clear + 1 < width / 2 && isClear(boxOf(clear + 1))) ++clear;
  return clear == 0 ? PixelBox{} : boxOf(clear);
}

// The box must lie within the picture, as nothing is clamped to its edges.
Bitmap Bitmap::cropped(const PixelBox& box) const {
  Bitmap part = clear(box.width, box.height);
  for (int y = 0; y < box.height; ++y) {
    std::copy_n(&pixels[(box.y + y) * width + box.x], box.width, &part.pixels[y * box.width]);
  }
  return part;
}

Bitmap Bitmap::shrunk(int newWidth, int newHeight) const {
  // Premultiplied channels average without dark fringes. Columns first, into four floats a pixel.
  const std::vector<Cover> columns = coversOf(width, newWidth);
  const std::vector<Cover> rows = coversOf(height, newHeight);
  // The middle stage has the new width but still the old height; the rows are then averaged from
  // it.
  std::vector<float> narrowed(static_cast<size_t>(newWidth) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < newWidth; ++x) {
      float* channels = &narrowed[(static_cast<size_t>(y) * newWidth + x) * 4];
      for (size_t i = 0; i < columns[x].shares.size(); ++i) {
        const uint32_t pixel = at(columns[x].first + static_cast<int>(i), y);
        for (int channel = 0; channel < 4; ++channel)
          channels[channel] += columns[x].shares[i] * static_cast<float>(pixel >> (channel * 8) & 0xff);
      }
    }
  }
  Bitmap small = clear(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    for (int x = 0; x < newWidth; ++x) {
      float channels[4] = {};
      for (size_t i = 0; i < rows[y].shares.size(); ++i) {
        const float* source = &narrowed[((rows[y].first + i) * newWidth + x) * 4];
        for (int channel = 0; channel < 4; ++channel)
          channels[channel] += rows[y].shares[i] * source[channel];
      }
      uint32_t pixel = 0;
      for (int channel = 0; channel < 4; ++channel) {
        // Rounding to whole levels waits until both passes are done. The clamp keeps a sum that
        // drifts past 255 from spilling into the next channel.
        const auto level = static_cast<uint32_t>(std::clamp(std::lround(channels[channel]), 0L, 255L));
        pixel |= level << (channel * 8);
      }
      small.pixels[static_cast<size_t>(y) * newWidth + x] = pixel;
    }
  }
  return small;
}

// The border repeats the picture's nearest edge pixels, corners included. The caller must leave
// room for it: a border of 2 writes from left - 2 up to two pixels past the picture's right edge,
// and likewise above and below.
void Bitmap::paste(const Bitmap& picture, int left, int top, int border) {
  for (int y = -border; y < picture.height + border; ++y) {
    for (int x = -border; x < picture.width + border; ++x) {
      pixels[(top + y) * width + left + x] =
          picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
    }
  }
}

void Bitmap::save(const std::filesystem::path& path) const {
  if (path.extension() == ".xk") return savePacked(*this, path);
  const bool isPng = path.extension() != ".jpg";
  // An opaque picture is saved without an alpha channel, which tells the game that it hides what lies behind.
  const bool keepsAlpha =
      isPng && std::ranges::any_of(pixels, [](uint32_t pixel) { return pixel >> 24 != 0xff; });
  const std::vector<uint8_t> bytes = toStraightAlpha(pixels, keepsAlpha);
  // The pixbuf only points into the bytes, and with no destroy function it never frees them, so
  // they must outlive it.
  const Object<GdkPixbuf> picture(
      gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, keepsAlpha, 8, width, height,
                               width * (keepsAlpha ? 4 : 3), nullptr, nullptr),
      g_object_unref);
  GError* error = nullptr;
  if (isPng) {
    gdk_pixbuf_save(picture.get(), path.c_str(), "png", &error, "compression", "2", nullptr);
  } else {
    gdk_pixbuf_save(picture.get(), path.c_str(), "jpeg", &error, "quality", "94", nullptr);
  }
  throwIfSet(error);
}

}  // namespace sg::tools
