/*
 * Shapes motion with plain functions from a share of time to a share of the way, and lets callers
 * pick one by name or build a power curve. The back and elastic curves leave the range 0 to 1 on
 * the way, so a user of the result must bear values outside it.
 */
#include "engine/anim/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace sg::easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

float linear(float t) {
  return t;
}

float sineIn(float t) {
  return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
  return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
  return (1 - std::cos(t * kPi)) / 2;
}

float quadIn(float t) {
  return t * t;
}

float quadOut(float t) {
  return 1 - quadIn(1 - t);
}

float quadInOut(float t) {
  return t < 0.5F ? 2 * quadIn(t) : 1 - 2 * quadIn(1 - t);
}

float backIn(float t) {
  constexpr float kOvershoot = 1.7F;
  // Negative until t is about 0.63; at 0.42 it is about -0.1, the pull back before the start.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float backOut(float t) {
  return 1 - backIn(1 - t);
}

float bounceOut(float t) {
  // Time counts in lengths of the first fall; each bounce after it lasts half as long as the one before.
  constexpr float kFalls = 2.75F;
  float time = t * kFalls;
  if (time <= 1) return time * time;
  time -= 1;
  float half = 0.5F;
  // With t = 0.8, time is 2.2, then 1.2 after the fall and 0.2 after the first bounce; half is
  // then 0.25 and the result 1 - 0.2 * 0.3 = 0.94. The limit of two keeps rounding at t = 1 inside
  // the last bounce.
  for (int bounce = 0; bounce < 2 && time > 2 * half; ++bounce, half /= 2) time -= 2 * half;
  return 1 - time * (2 * half - time);
}

float elasticOut(float t) {
  constexpr float kPeriod = 0.3F;
  constexpr float kDamping = 10;
  return 1 - std::exp2(-kDamping * t) * std::cos(t * 2 * kPi / kPeriod);
}

Easing in(float rate) {
  return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate) {
  return in(1 / rate);
}

Easing byName(std::string_view name) {
  constexpr auto kCurves = std::to_array<std::pair<std::string_view, float (*)(float)>>({
      {"linear", linear},
      {"sineIn", sineIn},
      {"sineOut", sineOut},
      {"sineInOut", sineInOut},
      {"quadIn", quadIn},
      {"quadOut", quadOut},
      {"quadInOut", quadInOut},
      {"backIn", backIn},
      {"backOut", backOut},
      {"bounceOut", bounceOut},
      {"elasticOut", elasticOut},
  });
  for (const auto& [curveName, curve] : kCurves) {
    if (curveName == name) return curve;
  }
  return {};
}

}  // namespace sg::easing
