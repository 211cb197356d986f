#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/Color.h"

namespace sg {

enum class ButtonId { kNewGreenButton = 1, kNewYellowButton = 3, kA2YellowButton = 26 };
using enum ButtonId;

/// The look of a text button. Without a given width it is its title and the padding, and at least `minWidth`.
struct ButtonStyle {
  ButtonId id;
  std::string_view name;
  float height;
  float minWidth;
  float minPaddingX = 20;
  std::string_view normalImage;
  /// The "on" state is the pressed one, the "dis" state the disabled one.
  std::string_view onImage;
  Color onImageColor = Color::rgb(0xbcbcbc);
  float onScale = 1;
  std::string_view disImage;
  Color normalFontColor;
  float normalFontSize;
  Color disFontColor = Color::rgb(0x2b2b2b);
};

inline constexpr std::array BottonConfig{
    ButtonStyle{.id = kNewGreenButton,
                .name = "绿色按钮",
                .height = 88,
                .minWidth = 188,
                .normalImage = "#btn_a2_green.png",
                .onImage = "#btn_a2_green.png",
                .disImage = "#btn_a2_gray.png",
                .normalFontColor = Color::rgb(0x0f3313),
                .normalFontSize = 32},
    ButtonStyle{.id = kNewYellowButton,
                .name = "蓝色按钮",
                .height = 78,
                .minWidth = 172,
                .normalImage = "#btn_a2_blue.png",
                .onImage = "#btn_a2_blue.png",
                .disImage = "#btn_a2_gray.png",
                .normalFontColor = Color::rgb(0x592800),
                .normalFontSize = 32},
    ButtonStyle{.id = kA2YellowButton,
                .name = "黄色按钮",
                .height = 74,
                .minWidth = 158,
                .normalImage = "#btn_a2_yellow.png",
                .onImage = "#btn_a2_yellow.png",
                .disImage = "#btn_a1_gray.png",
                .normalFontColor = Color::rgb(0x592800),
                .normalFontSize = 28},
};

/// Null for an id that has no style.
constexpr const ButtonStyle* findButtonStyle(ButtonId id) {
  const auto style = std::ranges::find(BottonConfig, id, &ButtonStyle::id);
  return style == BottonConfig.end() ? nullptr : &*style;
}

}  // namespace sg
