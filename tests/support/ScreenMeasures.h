#pragma once

#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace sg {

/// The phones that the game is laid out for.
inline constexpr std::array kPhones{PixelSize{720, 1280}, PixelSize{720, 1600}, PixelSize{1080, 1440}};
/// The shapes that a desktop's window also takes: maximised, small and wide, and tall.
inline constexpr std::array kDesktopWindows{PixelSize{1920, 1080}, PixelSize{1280, 720},
                                            PixelSize{720, 1800}};
/// The phones and the desktop's windows.
inline constexpr std::array kEveryWindowShape{kPhones[0],         kPhones[1],         kPhones[2],
                                              kDesktopWindows[0], kDesktopWindows[1], kDesktopWindows[2]};

/// Names a case of a test that runs at several window sizes by its size, such as "720x1280".
std::string shapeName(const testing::TestParamInfo<PixelSize>& info);

/// A pixel's brightness from 0 to 255, weighed as the eye weighs red, green and blue.
double brightness(Color pixel);

/// The mean brightness of a picture of the whole screen within a box of design units; none where the box lies
/// off the picture.
std::optional<double> meanBrightness(const Image& screen, const Rect& box);

/// Where two boxes overlap; none where they only touch or lie apart.
std::optional<Rect> intersection(const Rect& a, const Rect& b);

/// What the children of a node can show of the screen: `clip`, the part that its parents let be seen, less
/// what the node's own clip cuts away.
Rect clipOfChildren(const Node& node, const Rect& clip);

/// Whether `inner` lies within `outer`, give or take a unit for rounding.
bool isInside(const Rect& inner, const Rect& outer);

}  // namespace sg
