#pragma once

#include <string>

#include "app/uikit/ViewBase.h"

namespace sg {

class Sprite;

/// A picture behind a whole scene, as wide as the screen.
class SceneBackgroundLayer : public LayerBase {
 public:
  /// Empty for the game's own.
  explicit SceneBackgroundLayer(std::string bgImage = {}) : bgImage_(std::move(bgImage)) {}

 protected:
  void init() override {
    LayerBase::init();
    initLayout();
  }
  virtual void initLayout();

  std::string bgImage_;
};

/// The home scene's picture, at its own size, which fades away while another scene comes in.
class HomeBackgroundLayer : public SceneBackgroundLayer {
 public:
  using SceneBackgroundLayer::SceneBackgroundLayer;

  void hideGuoduBg();
  void showGuoduBg();

 protected:
  void initLayout() override;

 private:
  Sprite* guoduBg_ = nullptr;
};

}  // namespace sg
