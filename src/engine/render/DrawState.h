#pragma once

#include "engine/base/Color.h"
#include "engine/render/Transform.h"

namespace sg {

/// Factors from 0 to 1 for the colour and the opacity of what is drawn.
struct Tint {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  Tint operator*(Color color) const {
    constexpr float kUnit = 1.0F / 255;
    return {r * color.r * kUnit, g * color.g * kUnit, b * color.b * kUnit, a * color.a * kUnit};
  }
};

/// Turns hues by degrees: all of them by `a`, and what is red, green or blue by `r`, `g` or `b` besides.
struct HueShift {
  float a = 0;
  float r = 0;
  float g = 0;
  float b = 0;
  bool isBright = false;
};

enum class BlendMode { kNormal, kAdditive };

/// Where and how a node's pictures are drawn. A node with several parts copies it and refines it for each.
struct DrawState {
  /// From the node's coordinates to the scene's.
  Transform transform;
  Tint tint;
  BlendMode blend = BlendMode::kNormal;
  bool isGray = false;
  const HueShift* hue = nullptr;
};

}  // namespace sg
