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
};

/// A gentler guide than the mainline's: a glow round a control and perhaps a hand. It dims and blocks
/// nothing.
class GuideLayer : public LayerBase {
 public:
  explicit GuideLayer(const GuideLayerOptions& options);
};

/// The text bubble that goes with a `GuideLayer`.
class GuideNode : public NodeBase {
 public:
  /// With a guide id it shows that row's text and counts five seconds down; without one it is empty.
  explicit GuideNode(std::optional<int> guideId = {}, int owner = 1);

  /// Shows the row's text: above the node's position for owner 1, below it for any other.
  void setGuideData(const GuideStepConfig& row);
  void setGuideId(int guideId);

 private:
  /// Answers the bubble's size.
  Size showBubble(const GuideStepConfig& row);
  void startCountdown();

  int owner_;
  Node* bubble_ = nullptr;
};

}  // namespace sg
