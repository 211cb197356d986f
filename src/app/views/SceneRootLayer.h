#pragma once

#include "app/uikit/ViewBase.h"

namespace sg {

class ControllerBase;
class MarqueeBox;
struct MarqueeOptions;

/// The bottom layer of a scene, where a subclass draws the scene's own content. The base shows nothing.
class SceneRootLayer : public LayerBase {
 public:
  explicit SceneRootLayer(ControllerBase& controller) : controller_(controller) {}

  ControllerBase& getController() const { return controller_; }

  /// The player's name or picture may have changed.
  virtual void reloadProfile() {}
  virtual void reloadView() {}
  /// True when the layer used the back key to close something of its own.
  virtual bool backOnClicked() { return false; }

  /// Starts the announcement strip, unless there is none or it is busy.
  void scrollShowMarquee();
  void clearShowMarquee();

 protected:
  /// Adds the announcement strip, if the online switches allow it; returns it or null.
  MarqueeBox* addMarqueeBox(Vec2 position, int zOrder, const MarqueeOptions& options);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void startMarquee();

  ControllerBase& controller_;
  MarqueeBox* marquee_ = nullptr;
};

}  // namespace sg
