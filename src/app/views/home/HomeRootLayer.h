#pragma once

#include "app/views/SceneRootLayer.h"

namespace sg {

class HomeMainLayer;

/// The home scene's own layer: the screen, and the announcement strip over it.
class HomeRootLayer : public SceneRootLayer {
 public:
  using SceneRootLayer::SceneRootLayer;

  HomeMainLayer& getMainLayer() const { return *mainLayer_; }

 private:
  void init() override;
  void onSizeChanged() override;
  Vec2 marqueePosition() const;

  HomeMainLayer* mainLayer_ = nullptr;
  Node* marquee_ = nullptr;
};

}  // namespace sg
