#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextStyle.h"

namespace sg {

/// The text style page's settings. They hold for the whole run, so that the page opens again where it was.
struct TestTextStyle {
  std::string fontFile{kDefaultTtfFont};
  std::string textColor = "#fdee87";
  std::string backgroundColor = "#eae4d3";
  float fontSize = 30;
  float lineHeight = 30;
  float kerning = 0;
  bool isBold = false;
  bool isItalic = false;
  bool isUnderlined = false;
  bool isStruckThrough = false;
  TextAlign align = TextAlign::kLeft;
  bool hasShadow = true;
  std::string shadowColor = "#0000004D";
  Vec2 shadowOffset{-5, 2};
  bool hasOutline = true;
  std::string outlineColor = "#531311FF";
  float outlineWidth = 2;
  bool hasGlow = false;
  std::string glowColor = "#FFFFFFFF";
  bool isRichText = false;
};

inline TestTextStyle* gTestTextStyle = nullptr;

/// A colour text: "#" and hexadecimal pairs, of which the last three are red, green and blue. With alpha, a
/// text of more than eight characters ends in red, green, blue and alpha; a shorter one is opaque. None when
/// a pair is not hexadecimal.
std::optional<Color> readStyleColor(std::string_view text, bool withAlpha);

}  // namespace sg
