#pragma once

#include "app/uikit/ViewBase.h"

namespace sg {

class ControllerBase;

/// Holds the one tutorial overlay, above the scene and under the popups.
class GuideRootLayer : public LayerBase {
 public:
  explicit GuideRootLayer(ControllerBase& controller);

  // TODO(#8): executeHomeGuide(guideId, inData), defined beside MainGuideLayer: creates it for
  // showGuideLayer.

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
