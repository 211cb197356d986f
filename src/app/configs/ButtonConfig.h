#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/render/text/TextStyle.h"

namespace sg {

enum class ButtonId { kNewGreenButton = 1, kNewYellowButton = 3, kA2YellowButton = 26 };
using enum ButtonId;

/// The look of a text button. Without a given width it is its title and the padding, and at least `minWidth`.
/// The "on" look is the pressed one, "dis" the disabled one. A look without an image has no background of its
/// own; what else it leaves out is as the normal look has it.
struct ButtonStyle {
  ButtonId id;
  std::string_view name;
  float height = 0;
  float minWidth = 0;
  float minPaddingX = 0;
  std::string_view normalImage;
  Color normalImageColor = kWhite;
  float normalFontSize = 30;
  Color normalFontColor = kWhite;
  std::optional<TextShadow> normalShadow;
  std::string_view onImage;
  std::optional<Color> onImageColor;
  std::optional<float> onFontSize;
  std::optional<Color> onFontColor;
  std::optional<TextShadow> onShadow;
  std::string_view disImage;
  std::optional<Color> disImageColor;
  std::optional<float> disFontSize;
  std::optional<Color> disFontColor;
  std::optional<TextShadow> disShadow;
  std::string_view selectedImage;
  std::optional<Color> selectedImageColor;
  std::optional<float> selectedFontSize;
  std::optional<Color> selectedFontColor;
  std::optional<TextShadow> selectedShadow;
  /// Of the pressed look; none is 1.
  std::optional<float> onScale;
};

/// Pressed, the game's buttons darken their own picture; disabled, they turn grey with dark letters.
inline constexpr Color kPressedButtonTint = Color::rgb(0xbcbcbc);
inline constexpr Color kDisabledTitleColor = Color::rgb(0x2b2b2b);

inline constexpr std::array BottonConfig{
    ButtonStyle{.id = kNewGreenButton,
                .name = "绿色按钮",
                .height = 88,
                .minWidth = 188,
                .minPaddingX = 20,
                .normalImage = "#btn_a2_green.png",
                .normalFontSize = 32,
                .normalFontColor = Color::rgb(0x0f3313),
                .onImage = "#btn_a2_green.png",
                .onImageColor = kPressedButtonTint,
                .disImage = "#btn_a2_gray.png",
                .disFontColor = kDisabledTitleColor,
                .onScale = 1},
    ButtonStyle{.id = kNewYellowButton,
                .name = "蓝色按钮",
                .height = 78,
                .minWidth = 172,
                .minPaddingX = 20,
                .normalImage = "#btn_a2_blue.png",
                .normalFontSize = 32,
                .normalFontColor = Color::rgb(0x592800),
                .onImage = "#btn_a2_blue.png",
                .onImageColor = kPressedButtonTint,
                .disImage = "#btn_a2_gray.png",
                .disFontColor = kDisabledTitleColor,
                .onScale = 1},
    ButtonStyle{.id = kA2YellowButton,
                .name = "黄色按钮",
                .height = 74,
                .minWidth = 158,
                .minPaddingX = 20,
                .normalImage = "#btn_a2_yellow.png",
                .normalFontSize = 28,
                .normalFontColor = Color::rgb(0x592800),
                .onImage = "#btn_a2_yellow.png",
                .onImageColor = kPressedButtonTint,
                .disImage = "#btn_a1_gray.png",
                .disFontColor = kDisabledTitleColor,
                .onScale = 1},
};

/// Null for an id that has no style.
constexpr const ButtonStyle* findButtonStyle(ButtonId id) {
  const auto style = std::ranges::find(BottonConfig, id, &ButtonStyle::id);
  return style == BottonConfig.end() ? nullptr : &*style;
}

}  // namespace sg
