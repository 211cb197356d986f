/*
 * Shapes a cubic Bezier curve by dragging and shows its numbers. A touch picks a square, moves
 * shift that square alone, and the end or cancel of the touch calls the refresh, which reads all
 * four positions, rewrites the label and restarts every dot. Squares and dots have one ground
 * layer as parent, so a square's position serves directly as a point of the dots' path.
 */
#include <array>
#include <string>

#include <fmt/format.h>

#include "app/views/test/TestPages.h"
#include "engine/anim/Actions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

constexpr int kDots = 20;
constexpr float kSquare = 44;
constexpr float kDot = 4;
constexpr float kLabelMargin = 10;
constexpr double kRun = 2;
constexpr double kStagger = 0.1;
constexpr Color kGround{155, 155, 155};
constexpr Color kDotColor = Color::rgb(0x0000ff);

/// Where each square stands, from the centre of the screen, and how it looks.
struct Handle {
  const char* name;
  Vec2 offset;
  Color color;
  uint8_t opacity;
  const char* caption;
};

// In the order that a touch tries them.
constexpr std::array<Handle, 4> kHandles{{
    {"point2", {200, 200}, Color::rgb(0x00ff00), 255, "2"},
    {"point1", {-200, -200}, Color::rgb(0xff0000), 255, "1"},
    {"pointEnd", {-200, 200}, kBlack, 128, ""},
    {"pointStart", {200, -200}, kBlack, 128, ""},
}};
// Indexes into the handle table and the squares built from it; reordering the table means changing
// these too.
constexpr size_t kControl2 = 0;
constexpr size_t kControl1 = 1;
constexpr size_t kEnd = 2;
constexpr size_t kStart = 3;

/// Four squares to drag, the two ends and the two control points of a curve, and twenty dots running along
/// it.
class TestBezierLayer : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;

 private:
  void initLayout() override {
    const Size screen = screenSize();
    Node* root = getRootNode();
    auto* ground = root->add<ColorLayer>(kGround);
    ground->setContentSize(screen);
    // Under the page's title and close button.
    ground->setLocalZOrder(-1);
    const Vec2 centre{screen.width / 2, screen.height / 2};
    for (size_t i = 0; i < kHandles.size(); ++i) {
      const Handle& handle = kHandles[i];
      auto* square = ground->add<ColorLayer>(handle.color);
      square->setName(handle.name);
      square->setContentSize({kSquare, kSquare});
      square->setOpacity(handle.opacity);
      square->setPosition(centre + handle.offset);
      // The square stands for its lower left corner.
      square->add<ColorLayer>(kDotColor)->setContentSize({kDot, kDot});
      if (*handle.caption != 0) {
        square->addChild(newLabel(handle.caption, 24, kWhite))->setPosition(kSquare / 2, kSquare / 2);
      }
      squares_[i] = square;
    }
    for (int k = 1; k <= kDots; ++k) {
      auto* dot = ground->add<ColorLayer>(kDotColor);
      dot->setContentSize({kDot, kDot});
      dot->setAnchorPoint({0.5F, 0.5F});
      dots_[static_cast<size_t>(k - 1)] = dot;
    }
    // Its lines are wider than a phone: they wrap inside the screen.
    label_ = root->addChild(newLabel("", 24, kBlack,
                                     {.align = TextAlign::kCenter,
                                      .valign = VerticalAlign::kCenter,
                                      .dimensions = {screen.width - kLabelMargin * 2, 0}}));
    label_->setName("labCurve");
    label_->setAnchorPoint({0.5F, 0.5F});
    label_->setPosition(screen.width / 2, 160);

    auto* touches = root->add<Layer>();
    touches->setContentSize(screen);
    touches->addTouchListener(
        {.onBegan = [this](const Touch& touch) { return pick(touch.position); },
         .onMoved =
             [this](const Touch& touch) { dragged_->setPosition(dragged_->getPosition() + touch.delta()); },
         .onEnded = [this](const Touch&) { refresh(); },
         .onCancelled = [this](const Touch&) { refresh(); }});
    // Squares, dots and label must all exist by now, as this uses each of them.
    refresh();
  }

  // The first hit wins, so a control point is taken before an end that it overlaps. The move
  // handler uses the picked square unchecked and relies on a true result from here.
  bool pick(Vec2 position) {
    dragged_ = nullptr;
    for (Node* square : squares_) {
      if (square->containsWorldPoint(position)) {
        dragged_ = square;
        return true;
      }
    }
    return false;
  }

  Vec2 point(size_t handle) const { return squares_[handle]->getPosition(); }

  void refresh() {
    const Vec2 start = point(kStart);
    const Vec2 one = point(kControl1) - start;
    const Vec2 two = point(kControl2) - start;
    const Vec2 end = point(kEnd) - start;
    // An offset as a share of the end's offset. In the opening layout the end is (-400, 400) from
    // the start and control point 2 is (0, 400), which gives (0.00, 1.00). Adding zero turns the
    // -0 from 0 / -400 into 0, which would otherwise print with a minus.
    const auto ratio = [&end](Vec2 offset) { return Vec2{offset.x / end.x + 0.0F, offset.y / end.y + 0.0F}; };
    label_->setString(fmt::format(
        "起始点固定为(0, 0)。整体等比缩放、等量偏移，形状一样。\n"
        "相对距离：start:({:.1f}, {:.1f}); p1:({:.1f}, {:.1f}); p2:({:.1f}, {:.1f}); end:({:.1f}, {:.1f})\n"
        "相对比例：start:({:.2f}, {:.2f}); p1:({:.2f}, {:.2f}); p2:({:.2f}, {:.2f}); end:({:.2f}, {:.2f})",
        0.0, 0.0, one.x, one.y, two.x, two.y, end.x, end.y, 0.0, 0.0, ratio(one).x, ratio(one).y,
        ratio(two).x, ratio(two).y, ratio(end).x, ratio(end).y));
    const BezierPath path{.control1 = point(kControl1), .control2 = point(kControl2), .end = point(kEnd)};
    for (size_t i = 0; i < dots_.size(); ++i) {
      Node* dot = dots_[i];
      // Without this the endless run from the last refresh would go on beside the new one.
      dot->stopAllActions();
      dot->setPosition(start);
      // Each round puts the dot back at the start, waits, then runs for 2 seconds. The first dot
      // waits 0.1 s and the last 2.0 s, so their rounds take 2.1 s and 4.0 s and the spacing
      // changes from round to round. The namespace is spelled out to reach the action and not the
      // page's own method of that name.
      dot->runAction(repeatForever(
          sequence(sg::place(start), delay(static_cast<double>(i + 1) * kStagger), bezierTo(kRun, path))));
    }
  }

  std::array<Node*, kHandles.size()> squares_{};
  std::array<Node*, kDots> dots_{};
  Label* label_ = nullptr;
  Node* dragged_ = nullptr;
};

}  // namespace

std::shared_ptr<TestLayerBase> createTestBezierLayer(const TestEntry& entry) {
  return create<TestBezierLayer>(entry);
}

}  // namespace sg
