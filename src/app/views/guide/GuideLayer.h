#pragma once

#include <optional>

#include "app/uikit/ViewBase.h"

namespace sg {

struct GuideStepConfig;

struct GuideLayerOptions {
  /// In screen coordinates.
  Rect hole;
  /// 1 for a wide glow, anything else for a narrow one.
  int growType = 1;
  std::optional<Vec2> handPos{};
  bool notNeedHideSprite = false;
};

/// A gentler guide than the mainline's: a glow round a control and perhaps a hand. It dims and blocks
/// nothing.
class GuideLayer : public LayerBase {
 public:
  explicit GuideLayer(const GuideLayerOptions& options);

  void setIsBlock(bool isBlock) { isBlock_ = isBlock; }
  /// The mainline's rule: a touch that starts in the hole goes through, unless the guide blocks; any other is
  /// taken. The layer keeps the rule to itself, and so lets every touch through.
  bool takesTouchAt(Vec2 point) const { return isBlock_ || !options_.hole.contains(point); }
  /// Points the hand at its place, when the guide has one.
  void newHandAnim();

 private:
  GuideLayerOptions options_;
  bool isBlock_ = false;
};

/// The text bubble that goes with a `GuideLayer`.
class GuideNode : public NodeBase {
 public:
  /// With a guide id it shows that row's text and counts five seconds down; without one it is empty.
  explicit GuideNode(std::optional<int> guideId = {}, int owner = 1);

  /// Shows the row's text: above the node's position for owner 1, below it for any other.
  void setGuideData(const GuideStepConfig& row);
  void setGuideId(int guideId);
  void setSkipNode(Node* node) { skipNode_ = node; }
  Node* getSkipNode() const { return skipNode_.get(); }

 private:
  /// Answers the bubble's size.
  Size showBubble(const GuideStepConfig& row);
  void startCountdown();

  int owner_;
  Node* bubble_ = nullptr;
  WeakNode<> skipNode_;
};

/// A page of the tutorial that the guide root layer steps through: the gentle guide with the page's text.
class GameTutorialGuideLayer : public GuideLayer {
 public:
  GameTutorialGuideLayer(const GuideLayerOptions& params, const GuideStepConfig& config);
};

}  // namespace sg
