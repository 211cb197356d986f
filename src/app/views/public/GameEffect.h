#pragma once

#include "engine/anim/Actions.h"
#include "engine/base/Geometry.h"

namespace sg {

class Node;

/// Ready-made tweens for any node: jump to a start, then move, scale and fade to an end all at once.
namespace GameEffect {

/// The ways a button may flash. Nothing reads them yet.
enum class ButtonFlashEffectOfMode { Two = 1, Four = 2, Single = 3 };

struct TweenParams {
  /// The node that the tween is for; it must also be the node that runs it.
  Node* effectNode = nullptr;
  /// Of the move, the scale and the fade together.
  double actionTime = 0;
  Vec2 startPos{0, 0};
  Vec2 endPos{0, 0};
  float startScale = 1;
  float endScale = 1;
  /// 0 to 255.
  int startOpacity = 0;
  int endOpacity = 255;
  bool isForever = false;
  /// The caller's own, run before and after the tween.
  ActionPtr beforeAction;
  ActionPtr endAction;
};

/// The action, not yet run; null without a node. A tween for ever goes back to its start after each pass,
/// before the end action.
ActionPtr getMoveToScaleToFadeToActionWithNode(TweenParams params);

void setNodePositionOpacityScale_(Node* node, Vec2 pos = {0, 0}, int opacity = 1, float scale = 1);

}  // namespace GameEffect
}  // namespace sg
