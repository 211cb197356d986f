/*
 * Covers the screen except for a rectangle over the step's target, and takes the touches that
 * begin outside it. The constructor builds the parts and `cutHole` lays them out, again after each
 * resize of the screen. The touch rule reads `hole_` and works from the start, while the dimming
 * and the dialog wait for `reveal` a second later.
 */
#include "app/views/guide/MainGuideLayer.h"

#include <glm/common.hpp>

#include "app/uikit/GuideHand.h"
#include "app/views/GuideRootLayer.h"
#include "app/views/guide/MainGuideNode.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg {
namespace {

constexpr Color kDim{0, 0, 0, 178};
constexpr float kGlowMargin = 32;
constexpr double kRevealDelay = 1;
/// The step that uncovers only the node where its drag begins.
constexpr int kDragAwayStep = 15;

/// From the node's lower-left corner, as large as the node is unscaled.
Rect boxOf(const Node& node) {
  const Vec2 origin = node.convertToWorldSpace({0, 0});
  const Size size = node.getContentSize();
  return {origin.x, origin.y, size.width, size.height};
}

// Boxes from x 10 to 30 and from 50 to 90 give one from 10 to 90, with the gap between them
// included.
Rect enclose(const Rect& a, const Rect& b) {
  const Vec2 low = glm::min(Vec2{a.x, a.y}, Vec2{b.x, b.y});
  const Vec2 high = glm::max(Vec2{a.x + a.width, a.y + a.height}, Vec2{b.x + b.width, b.y + b.height});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

MainGuideLayer::MainGuideLayer(int guideId, const GuideTargets& inData)
    : guideId_(guideId), node_(inData.node), fromNode_(inData.fromNode), dim_(add<ClippingNode>()) {
  // Inverted, the stencil marks where the dimming is left out, so the rectangle set in `cutHole`
  // becomes the hole.
  dim_->setInverted(true);
  dim_->setVisible(false);
  dim_->add<ColorLayer>(kDim);
  root_ = addChild(loadLayout("ccs/app/public/layer_main_guide"));
  // A drag swaps the layout's own hand for a moving one, which must exist before `cutHole` sets it
  // going.
  if (fromNode_) {
    root_->view("nodeHand")->setVisible(false);
    draggingHand_ = add<GuideHand>();
  }
  cutHole();
  addTouchListener(
      {.onBegan = [this](const Touch& touch) { return isBlock_ || !hole_.contains(touch.position); }});
  performWithDelay([this] { reveal(); }, kRevealDelay);
}

void MainGuideLayer::onScreenResize() {
  LayerBase::onScreenResize();
  cutHole();
}

void MainGuideLayer::cutHole() {
  // When the target is gone, the hole stays as it last was.
  if (!node_) return;
  hole_ = boxOf(*node_.get());
  if (fromNode_) {
    const Rect other = boxOf(*fromNode_.get());
    // The hand needs the first target's own centre, so it is started before the hole grows to take
    // in both nodes.
    draggingHand_->runGuideAction(hole_.center(), other.center());
    if (guideId_ != kDragAwayStep) hole_ = enclose(hole_, other);
  }
  dim_->setStencil(newRectNode(hole_));
  Node* glow = root_->view("imgGlow");
  glow->setContentSize({hole_.width + kGlowMargin, hole_.height + kGlowMargin});
  glow->setPosition(hole_.center());
}

void MainGuideLayer::reveal() {
  dim_->setVisible(true);
  root_->setVisible(true);
  // The dialog is added only now, because `setContent` starts the typing at once and its beginning
  // would otherwise pass unseen.
  root_->view("nodeDialog")->add<MainGuideNode>()->setContent(guideId_);
}

void GuideRootLayer::executeHomeGuide(int guideId, const GuideTargets& inData) {
  showGuideLayer(guideId, create<MainGuideLayer>(guideId, inData));
}

}  // namespace sg
