#include "app/views/test/TestTextStyle.h"

#include "app/utils/Utils.h"

namespace sg {

std::optional<Color> readStyleColor(std::string_view text, bool withAlpha) {
  constexpr size_t kWithAlpha = 8;
  if (withAlpha && text.size() > kWithAlpha) return Color::parse(text.substr(text.size() - kWithAlpha));
  return convertColor(text);
}

}  // namespace sg
