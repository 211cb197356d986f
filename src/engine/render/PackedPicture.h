#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <zstd.h>

namespace sg {

/// The packed texture of a sprite sheet ("texture/home.xk" beside "texture/home.plist"): the sheet's pixels,
/// premultiplied RGBA from the top row, in bands of rows that are each a zstd frame of their own, which
/// decode straight into the rows that go to the graphics device. It is smaller than a PNG of the same
/// pictures and decodes ten to twenty times faster, so that a popup's sheet is ready within its first frame.
/// The content builder writes it and the game reads it; both keep to this layout:
///   the header of 16 bytes: "XKPK", the version, a byte of flags (1: some pixel is not opaque), the rows of
///   a band as a 16-bit number, then width and height as 32-bit numbers, all little-endian;
///   the compressed size of each band, 32 bits each;
///   the bands.
struct PackedPictureHeader {
  static constexpr std::string_view kMagic{"XKPK"};
  static constexpr uint8_t kVersion = 2;
  static constexpr size_t kSize = 16;
  static constexpr uint16_t kUsualBandRows = 64;

  uint32_t width = 0;
  uint32_t height = 0;
  bool hasAlpha = true;
  uint16_t bandRows = kUsualBandRows;

  uint32_t countBands() const { return bandRows == 0 ? 0 : (height + bandRows - 1) / bandRows; }

  std::string encode() const {
    std::string bytes(kMagic);
    bytes += {static_cast<char>(kVersion), static_cast<char>(hasAlpha ? 1 : 0)};
    appendNumber(bytes, bandRows, 2);
    appendNumber(bytes, width, 4);
    appendNumber(bytes, height, 4);
    return bytes;
  }

  static std::optional<PackedPictureHeader> decode(std::string_view bytes) {
    if (bytes.size() < kSize || !bytes.starts_with(kMagic) || static_cast<uint8_t>(bytes[4]) != kVersion)
      return std::nullopt;
    const PackedPictureHeader header{.width = readNumber(bytes, 8, 4),
                                     .height = readNumber(bytes, 12, 4),
                                     .hasAlpha = (bytes[5] & 1) != 0,
                                     .bandRows = static_cast<uint16_t>(readNumber(bytes, 6, 2))};
    if (header.bandRows == 0) return std::nullopt;
    return header;
  }

  static void appendNumber(std::string& bytes, uint32_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i) & 0xff);
  }

  static uint32_t readNumber(std::string_view bytes, size_t at, int size) {
    uint32_t number = 0;
    for (int i = size - 1; i >= 0; --i) number = number << 8 | static_cast<uint8_t>(bytes[at + i]);
    return number;
  }
};

/// Packs premultiplied RGBA rows, `width` pixels each, at a zstd level.
inline std::string packPicture(const PackedPictureHeader& header, std::string_view rgba, int level) {
  const size_t bandBytes = static_cast<size_t>(header.width) * header.bandRows * 4;
  std::string sizes;
  std::string bands;
  for (size_t start = 0; start < rgba.size(); start += bandBytes) {
    const std::string_view band = rgba.substr(start, bandBytes);
    std::string frame(ZSTD_compressBound(band.size()), '\0');
    const size_t size = ZSTD_compress(frame.data(), frame.size(), band.data(), band.size(), level);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    PackedPictureHeader::appendNumber(sizes, static_cast<uint32_t>(size), 4);
    bands.append(frame.data(), size);
  }
  return header.encode() + sizes + bands;
}

}  // namespace sg
