#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sg {

/// The packed texture of a sprite sheet ("texture/home.xk" beside "texture/home.plist"): the sheet's pixels,
/// premultiplied RGBA from the top row, in one zstd frame behind a header of 16 bytes. It is smaller than a
/// PNG of the same pictures and decodes ten to twenty times faster, so that a popup's sheet is ready within
/// its first frame. The content builder writes it and the game reads it; both keep to this header.
struct PackedPictureHeader {
  static constexpr std::string_view kMagic{"XKPK"};
  static constexpr uint8_t kVersion = 1;
  static constexpr size_t kSize = 16;
  /// The frame may refer back at most 1 MB, which is all that a decoder needs beside the pixels.
  static constexpr int kWindowLog = 20;

  uint32_t width = 0;
  uint32_t height = 0;
  bool hasAlpha = true;

  /// "XKPK", the version, a byte of flags (1: some pixel is not opaque), two zero bytes, then width and
  /// height as little-endian 32-bit numbers.
  std::string encode() const {
    std::string bytes(kMagic);
    bytes += {static_cast<char>(kVersion), static_cast<char>(hasAlpha ? 1 : 0), '\0', '\0'};
    for (const uint32_t side : {width, height}) {
      for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(side >> shift & 0xff);
    }
    return bytes;
  }

  static std::optional<PackedPictureHeader> decode(std::string_view bytes) {
    if (bytes.size() < kSize || !bytes.starts_with(kMagic) || static_cast<uint8_t>(bytes[4]) != kVersion)
      return std::nullopt;
    const auto sideAt = [&bytes](size_t at) {
      uint32_t side = 0;
      for (int i = 3; i >= 0; --i) side = side << 8 | static_cast<uint8_t>(bytes[at + i]);
      return side;
    };
    return PackedPictureHeader{.width = sideAt(8), .height = sideAt(12), .hasAlpha = (bytes[5] & 1) != 0};
  }
};

}  // namespace sg
