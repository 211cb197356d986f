#include "launch/views/public/TipsLabelNode.h"

#include <utility>

#include "engine/anim/Actions.h"
#include "engine/scene/Label.h"
#include "engine/widgets/layout/Layouts.h"

namespace sg::launch {
namespace {

constexpr float kHeight = 32;
constexpr double kRollTime = 0.5;

}  // namespace

TipsLabelNode::TipsLabelNode() {
  setContentSize({0, kHeight});
}

void TipsLabelNode::showTip(const std::string& text) {
  if (labelNode_ && text == tipString_) return;
  tipString_ = text;

  Node* tip = addChild(loadLayout("ccs/launch/public/node_tip"));
  tip->view<Label>("Text_tip")->setString(text);
  Node* old = std::exchange(labelNode_, tip);
  if (!old) return;

  // A tip grows from its bottom edge, so the old one climbs as it shrinks to keep its top edge in place.
  const float height = old->view("Panel_tip")->getContentSize().height;
  old->stopAllActions();
  old->runAction(sequence(spawn(scaleTo(kRollTime, 1, 0), moveBy(kRollTime, {0, height})), removeSelf()));
  tip->setScaleY(0);
  tip->runAction(scaleTo(kRollTime, 1));
}

}  // namespace sg::launch
