/*
 * Holds a color as four bytes, opaque white by default, and unpacks one from a number at compile
 * time.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sg {

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  /// `Color::rgb(0x1d2440)`
  static constexpr Color rgb(uint32_t hex, uint8_t alpha = 255) {
    // Each cast keeps the low eight bits: 0x1d2440 shifted by 8 is 0x1d24, which leaves 0x24 for
    // green.
    return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex),
            alpha};
  }
  /// Reads "#rrggbb" or "#rrggbbaa"; the "#" may be left out.
  static std::optional<Color> parse(std::string_view text);

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite = Color::rgb(0xffffff);
inline constexpr Color kBlack = Color::rgb(0x000000);

}  // namespace sg
