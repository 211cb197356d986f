/*
 * Names the plain colours that the application shares, as compile-time constants written red,
 * green, blue in hexadecimal.
 */
#pragma once

#include "engine/base/Color.h"

namespace sg {

inline constexpr Color kRedColor = Color::rgb(0xff0303);
inline constexpr Color kGreenColor = Color::rgb(0x00ff00);
inline constexpr Color kBlueColor = Color::rgb(0x0000ff);
inline constexpr Color kYellowColor = Color::rgb(0xffff00);
inline constexpr Color kOrangeColor = Color::rgb(0xffff00);
inline constexpr Color kBlackColor = Color::rgb(0x000000);
inline constexpr Color kWhiteColor = Color::rgb(0xffffff);
inline constexpr Color kGreyColor = Color::rgb(0x555555);
// Equal to kWhiteColor but a constant of its own, so changing one leaves the other as it is.
inline constexpr Color kNormalColor = Color::rgb(0xffffff);
inline constexpr Color kVipColor = Color::rgb(0xff0000);
/// The dark cover behind popups.
inline constexpr Color kAlertBgColor = Color::rgb(0x000000, 178);

}  // namespace sg
