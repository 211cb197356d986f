#pragma once

#include "app/uikit/ViewBase.h"

namespace sg {

class ClippingNode;
class GuideHand;
struct GuideTargets;

/// One step of the tutorial: the screen dimmed and deaf except for a hole over what the step teaches, with a
/// hand and the dialog.
class MainGuideLayer : public LayerBase {
 public:
  MainGuideLayer(int guideId, const GuideTargets& inData);

  /// Closes the hole to touches too.
  void setIsBlock(bool isBlock) { isBlock_ = isBlock; }

 private:
  void onScreenResize() override;

  /// Puts the hole, its glow and the hand where the targets are now.
  void cutHole();
  void reveal();

  int guideId_;
  WeakNode<> node_;
  WeakNode<> fromNode_;
  Node* root_;
  ClippingNode* dim_;
  /// Only a step of two nodes has one.
  GuideHand* draggingHand_ = nullptr;
  Rect hole_;
  bool isBlock_ = false;
};

}  // namespace sg
