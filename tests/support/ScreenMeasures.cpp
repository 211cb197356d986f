/*
 * Measures what a picture of the screen shows and how boxes lie to each other. Boxes are in design
 * units with y going up, and the viewport turns them into pixels, whose rows go down.
 */
#include "support/ScreenMeasures.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Director.h"

namespace sg {

std::string shapeName(const testing::TestParamInfo<PixelSize>& info) {
  return fmt::format("{}x{}", info.param.width, info.param.height);
}

double brightness(Color pixel) {
  return 0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b;
}

std::optional<double> meanBrightness(const Image& screen, const Rect& box) {
  const Viewport& viewport = gDirector->getViewport();
  // The box's upper edge, `maxY`, becomes the first row of pixels.
  const Vec2 topLeft = viewport.toPixel({box.x, box.maxY()});
  const Vec2 bottomRight = viewport.toPixel({box.maxX(), box.y});
  double sum = 0;
  int count = 0;
  // Clamped to the picture, with the end left out: rows from 2.7 to 5.2 cover pixels 2, 3 and 4.
  for (int y = std::max(0, static_cast<int>(topLeft.y));
       y < std::min(screen.size.height, static_cast<int>(bottomRight.y)); ++y) {
    for (int x = std::max(0, static_cast<int>(topLeft.x));
         x < std::min(screen.size.width, static_cast<int>(bottomRight.x)); ++x) {
      sum += brightness(screen.at(x, y));
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  return sum / count;
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  const float maxX = std::min(a.maxX(), b.maxX());
  const float maxY = std::min(a.maxY(), b.maxY());
  // Equal edges count as apart: a box ending at x = 10 and one starting there share nothing.
  if (maxX <= x || maxY <= y) return std::nullopt;
  return Rect{x, y, maxX - x, maxY - y};
}

Rect clipOfChildren(const Node& node, const Rect& clip) {
  const auto own = node.getClipRect();
  if (!own) return clip;
  const Vec2 from = node.convertToWorldSpace({own->x, own->y});
  const Vec2 to = node.convertToWorldSpace({own->maxX(), own->maxY()});
  // An empty box stands for nothing visible, so clips further down stay empty as well.
  return intersection(clip, {from.x, from.y, to.x - from.x, to.y - from.y}).value_or(Rect{});
}

bool isInside(const Rect& inner, const Rect& outer) {
  // With an outer box starting at 0, an inner one at -0.5 passes and one at -1.5 fails.
  constexpr float kSlack = 1;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.maxX() <= outer.maxX() + kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

}  // namespace sg
