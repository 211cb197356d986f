/*
 * Shows one guide overlay at a time and adds a pulsing glow to nodes. The delayed reveal runs as
 * an action of this layer, so removing a guide also stops that action.
 */
#include "app/views/GuideRootLayer.h"

#include <utility>

#include "app/controllers/ControllerBase.h"
#include "app/utils/Log.h"
#include "engine/anim/Actions.h"
#include "engine/scene/Sprite.h"

namespace sg {
namespace {

constexpr double kShowDelay = 0.2;

}  // namespace

GuideRootLayer::GuideRootLayer(ControllerBase& controller) {
  controller.addPlist("texture/guide.plist");
}

void GuideRootLayer::showGuideLayer(int guideId, const NodePtr& overlay) {
  printInfo("--- 开始 大厅强制引导 步骤({})", guideId);
  // Must come before performWithDelay, as it stops all actions of this layer.
  removeGuideLayer();
  executeingGuideId_ = guideId;
  overlay->setVisible(false);
  guideLayer_ = overlay.get();
  // The closure holds the overlay itself, not a plain pointer, so the overlay lives until the
  // action is done or dropped.
  performWithDelay([overlay] { overlay->setVisible(true); }, kShowDelay);
  addChild(overlay, kGuideLayerZ);
}

void GuideRootLayer::removeGuideLayer() {
  stopAllActions();
  // The field is emptied before the overlay leaves the tree; with no guide shown, nothing happens.
  if (Node* overlay = std::exchange(guideLayer_, {}).get()) overlay->removeFromParent();
}

Node* GuideRootLayer::showGrowAnim(Node& node) {
  Node* glow = node.addChild(create<Scale9Sprite>("#btn_glow_03.png", node.getContentSize()), 10);
  glow->setPosition(node.getContentSize().center());
  glow->runAction(repeatForever(sequence(scaleTo(0.5, 1.03f), scaleTo(0.5, 1))));
  return glow;
}

}  // namespace sg
