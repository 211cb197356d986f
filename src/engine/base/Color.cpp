/*
 * Parses a hexadecimal color, refusing other lengths and any character that isn't a digit of base
 * 16.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace sg {

std::optional<Color> Color::parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;

  uint32_t hex = 0;
  const char* last = text.data() + text.size();
  if (std::from_chars(text.data(), last, hex, 16).ptr != last) return std::nullopt;
  // With eight digits the lowest byte is alpha: "1d244080" gives 0x1d2440 and alpha 0x80.
  return text.size() == 6 ? rgb(hex) : rgb(hex >> 8, static_cast<uint8_t>(hex));
}

}  // namespace sg
