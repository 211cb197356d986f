/*
 * Assembles a tween as a sequence: the optional action before, a jump to the start values, the
 * move, scale and fade together, then the optional action after. Nothing changes on the node until
 * the returned action is run.
 */
#include "app/views/public/GameEffect.h"

#include <utility>
#include <vector>

#include "app/utils/Log.h"
#include "engine/scene/Node.h"

namespace sg::GameEffect {

ActionPtr getMoveToScaleToFadeToActionWithNode(TweenParams params) {
  if (params.effectNode == nullptr) {
    printInfo("GameEffect.getMoveToScaleToFadeToActionWithNode() - invalid params.effectNode ");
    return nullptr;
  }
  // Held weakly, so a reset step that outlives the node does nothing.
  const WeakNode<> node(params.effectNode);
  const auto reset = [node, pos = params.startPos, opacity = params.startOpacity, scale = params.startScale] {
    // The jump is a step of its own and not done right away, because the action before it may
    // change the node. Each call makes a new action, as an endless tween needs two.
    return call([node, pos, opacity, scale] {
      if (node) setNodePositionOpacityScale_(node.get(), pos, opacity, scale);
    });
  };
  const double time = params.actionTime;
  std::vector<ActionPtr> steps;
  if (params.beforeAction) steps.push_back(std::move(params.beforeAction));
  steps.push_back(reset());
  steps.push_back(
      spawn(moveTo(time, params.endPos), scaleTo(time, params.endScale), fadeTo(time, params.endOpacity)));
  if (params.isForever) steps.push_back(reset());
  if (params.endAction) steps.push_back(std::move(params.endAction));
  ActionPtr tween = sequence(std::move(steps));
  // The whole sequence repeats, so the caller's own actions run again on every pass.
  return params.isForever ? repeatForever(std::move(tween)) : std::move(tween);
}

void setNodePositionOpacityScale_(Node* node, Vec2 pos, int opacity, float scale) {
  if (node == nullptr) {
    printInfo("GameEffect.setNodePositionOpacityScale__() - invalid effectNode ");
    return;
  }
  node->setPosition(pos);
  node->setOpacity(opacity);
  node->setScale(scale);
}

}  // namespace sg::GameEffect
