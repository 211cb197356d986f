/*
 * Shows one tip at a time on a dark backing and swaps it with a vertical flip. `showRandomTip`
 * draws a text and books its own next call, `showTip` skips a text already on show, and
 * `showLabelNode` animates the change. `labelNode_` points to the newest tip only; the one it
 * replaces removes itself when its animation ends.
 */
#include "app/views/public/TipsLabelNode.h"

#include "engine/anim/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace sg {
namespace {

constexpr double kTipInterval = 5;
constexpr double kFlipTime = 0.5;
constexpr int kBackingAlpha = 150;

}  // namespace

TipsLabelNode::TipsLabelNode(std::vector<std::string> textArr) : textArr_(std::move(textArr)) {}

void TipsLabelNode::showRandomTip() {
  // An empty list ends here, before the range below would become 0 to -1, and books no further
  // call.
  if (textArr_.empty()) return;
  // The same tip may be drawn twice running; it then simply stays for another interval.
  const auto drawn = gRandom->integer(0, static_cast<int64_t>(textArr_.size()) - 1);
  showTip(textArr_[static_cast<size_t>(drawn)]);
  performWithDelay([this] { showRandomTip(); }, kTipInterval);
}

void TipsLabelNode::showTip(const std::string& text) {
  // The text alone is not enough: before the first tip there is no node, and even an empty text
  // must build one.
  if (labelNode_ && text == tipString_) return;
  tipString_ = text;
  const NodePtr tip = newTipLabel(text);
  tip->setAnchorPoint({0.5f, 0});
  tip->setPosition(0, 0);
  showLabelNode(tip);
}

void TipsLabelNode::showLabelNode(const NodePtr& node) {
  if (labelNode_) {
    // The old tip folds up towards its top edge while the new one unfolds from its bottom edge.
    Node* old = labelNode_;
    old->setAnchorPoint({0.5f, 1});
    // Moving the anchor to the top edge would shift the tip, so its position rises by its height:
    // a tip 32 high goes from 0 to 32 and stays in place.
    old->setPosition(0, old->getContentSize().height);
    // The old tip may still be unfolding, and that scaling would work against the fold.
    old->stopAllActions();
    old->runAction(sequence(scaleTo(kFlipTime, 1, 0), removeSelf()));
    node->setScaleY(0);
    node->runAction(scaleTo(kFlipTime, 1, 1));
  }
  node->setAnchorPoint({0.5f, 0});
  node->setPosition(0, 0);
  labelNode_ = addChild(node);
}

NodePtr TipsLabelNode::newTipLabel(const std::string& text) {
  auto label = create<Label>(LabelOptions{.text = text,
                                          .size = 24,
                                          .color = kWhite,
                                          .align = TextAlign::kCenter,
                                          .valign = VerticalAlign::kCenter});
  const Size textSize = label->getContentSize();
  // Leaves 4 on each side and 2 above and below, matching the label's position: a text of 100 by
  // 28 gets a backing of 108 by 32.
  const Size size{textSize.width + 8, textSize.height + 4};

  auto tip = create<Node>();
  tip->setContentSize(size);
  auto* backing = tip->addChild(create<ColorLayer>(Color{0, 0, 0, kBackingAlpha}), 1);
  backing->setContentSize(size);
  label->setAnchorPoint({0, 0});
  label->setPosition(4, 2);
  tip->addChild(label, 2);
  return tip;
}

}  // namespace sg
