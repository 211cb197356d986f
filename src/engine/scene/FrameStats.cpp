/*
 * Counts frames over intervals of at least half a second and keeps the result as text, which a
 * label made on the first draw shows.
 */
#include "engine/scene/FrameStats.h"

#include <fmt/format.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"

namespace sg {
namespace {

// Small enough to stay under the labels of a bottom row of buttons.
constexpr float kFontSize = 14;
constexpr Vec2 kCorner{6, 2};
constexpr Color kInk = Color::rgb(0x1d2440);
constexpr Color kFigure = Color::rgb(0xfff27a);

}  // namespace

FrameStats::FrameStats() : text_("fps -- | calls --") {}

FrameStats::~FrameStats() = default;

void FrameStats::countFrame(double now) {
  // The first call only opens the interval, so what is counted are the steps between frames: 30
  // steps in 0.5 s read as 60.0.
  if (!intervalStart_) {
    intervalStart_ = now;
    return;
  }
  ++framesInInterval_;
  const double elapsed = now - *intervalStart_;
  if (elapsed < kInterval) return;
  text_ = fmt::format("fps {:.1f} | calls {}", framesInInterval_ / elapsed, drawCalls_);
  intervalStart_ = now;
  framesInInterval_ = 0;
}

void FrameStats::draw(Renderer& renderer) {
  if (!label_) {
    label_ =
        create<Label>(LabelOptions{.size = kFontSize, .color = kFigure, .outline = TextOutline{kInk, 2}});
    label_->setAnchorPoint({0, 0});
    label_->setPosition(kCorner);
  }
  if (label_->getString() != text_) label_->setString(text_);
  Node::drawNode(*label_, renderer, {}, {});
}

}  // namespace sg
