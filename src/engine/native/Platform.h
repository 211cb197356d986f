/*
 * Tells desktops from phones by exclusion, so a new enumerator counts as a desktop.
 */
#pragma once

namespace sg {

enum class Platform { Linux, Windows, Mac, Android, Ios };

constexpr bool isDesktop(Platform platform) {
  return platform != Platform::Android && platform != Platform::Ios;
}

}  // namespace sg
