#pragma once

#include <optional>

#include "app/uikit/ViewBase.h"

namespace sg {

class ControllerBase;
class GuideLayer;
class GuideNode;
struct GuideLayerOptions;

/// What a tutorial step uncovers. With a second node, the hand drags from `node` to it.
struct GuideTargets {
  Node* node = nullptr;
  Node* fromNode = nullptr;
};

/// What a step of the older guide points at.
struct GuideStepInfo {
  Node& node;
  /// The panel that holds the node. Step 6 first moves it aside when it stands right of its centre.
  Node* layer = nullptr;
};

/// Holds the one tutorial overlay, above the scene and under the popups.
class GuideRootLayer : public LayerBase {
 public:
  /// Of every step's overlay; the tutorial's pages stand above them.
  static constexpr int kGuideLayerZ = 10;

  explicit GuideRootLayer(ControllerBase& controller);

  /// Starts a step of the mainline tutorial.
  void executeHomeGuide(int guideId, const GuideTargets& inData);
  /// Makes `overlay` the current one at once, and shows it a moment later.
  void showGuideLayer(int guideId, const NodePtr& overlay);
  /// Whoever finishes a step calls this; an overlay never removes itself.
  void removeGuideLayer();
  Node* getGuideLayer() const { return guideLayer_.get(); }
  void setGuideLayer(Node* layer) { guideLayer_ = layer; }
  int getExecuteingGuideId() const { return executeingGuideId_; }

  /// Whether a step of the older guide may start: only for a logged-in player who is through the mainline's
  /// steps with the guide switched on, and only for a step that this layer has.
  bool checkGuideProgress(int line, int step) const;
  static void setGuideStepIsDone(int line, int id, bool done);
  /// Starts a step of the older guide, unless it is the one started last.
  void executeGuideStep(int id, const GuideStepInfo& info);
  // The older guide's steps. Each puts a glow round its own part of the node, with a hand and a bubble.
  bool executeGuideStep_1(int guideId, const GuideStepInfo& info);
  bool executeGuideStep_2(int guideId, const GuideStepInfo& info);
  bool executeGuideStep_3(int guideId, const GuideStepInfo& info);
  bool executeGuideStep_4(int guideId, const GuideStepInfo& info);
  bool executeGuideStep_5(int guideId, const GuideStepInfo& info);
  bool executeGuideStep_6(int guideId, const GuideStepInfo& info);

  /// Shows the tutorial's next page, or answers false after its last.
  bool executeGameTutorialGuide(const GuideLayerOptions& params);

  /// Lays a pulsing glow over a button's background.
  static Node* showGrowAnim(Node& node);

 private:
  using GuideStep = bool (GuideRootLayer::*)(int, const GuideStepInfo&);
  /// Null for a step number that the layer has no step for.
  static GuideStep findGuideStep(int step);
  /// Makes the overlay the current one, with the bubble of the step at `place`.
  bool showOlderStep(const std::shared_ptr<GuideLayer>& overlay, int guideId, Vec2 place,
                     bool isCentred = false);
  /// A bubble at 22 % of the overlay's width and 46 % of its height.
  bool showOlderStep(const std::shared_ptr<GuideLayer>& overlay, int guideId);

  WeakNode<> guideLayer_;
  int executeingGuideId_ = 0;
  std::optional<int> currentTutorialGuideId_;
};

}  // namespace sg
