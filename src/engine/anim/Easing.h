#pragma once

#include <functional>
#include <string_view>

namespace sg {

/// Maps the share of time that has passed, 0 to 1, to the share of the way that is covered.
using Easing = std::function<float(float)>;

namespace easing {

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
/// The "back" curves overshoot a little.
float backIn(float t);
float backOut(float t);
float bounceOut(float t);
float elasticOut(float t);

/// t to the power of `rate`.
Easing in(float rate);
/// t to the power of 1 / `rate`.
Easing out(float rate);

/// One of the plain curves above by its name; empty for an unknown name.
Easing byName(std::string_view name);

}  // namespace easing
}  // namespace sg
