#pragma once

#include "app/uikit/ViewBase.h"

namespace sg {

class ControllerBase;

/// What a tutorial step uncovers. With a second node, the hand drags from `node` to it.
struct GuideTargets {
  Node* node = nullptr;
  Node* fromNode = nullptr;
};

/// Holds the one tutorial overlay, above the scene and under the popups.
class GuideRootLayer : public LayerBase {
 public:
  explicit GuideRootLayer(ControllerBase& controller);

  /// Starts a step of the mainline tutorial.
  void executeHomeGuide(int guideId, const GuideTargets& inData);
  /// Makes `overlay` the current one at once, and shows it a moment later.
  void showGuideLayer(int guideId, const NodePtr& overlay);
  /// Whoever finishes a step calls this; an overlay never removes itself.
  void removeGuideLayer();
  Node* getGuideLayer() const { return guideLayer_.get(); }
  int getExecuteingGuideId() const { return executeingGuideId_; }

  /// Lays a pulsing glow over a button's background.
  static Node* showGrowAnim(Node& node);

 private:
  WeakNode<> guideLayer_;
  int executeingGuideId_ = 0;
};

}  // namespace sg
