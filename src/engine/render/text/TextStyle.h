#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace sg {

inline constexpr std::string_view kDefaultTtfFont = "fonts/font_use.ttf";

struct TextOutline {
  Color color = kBlack;
  float width = 1;
};

struct TextShadow {
  Color color = kBlack;
  Vec2 offset{2, -2};
};

/// How letters are painted. None of it changes the room that a text takes.
struct TextStyle {
  Color color = kWhite;
  std::optional<TextOutline> outline;
  std::optional<TextShadow> shadow;
  std::optional<Color> glow;
  bool isBold = false;
  bool isItalic = false;
  bool isUnderlined = false;
  bool isStruckThrough = false;
};

}  // namespace sg
