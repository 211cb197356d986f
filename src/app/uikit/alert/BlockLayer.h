#pragma once

#include "app/uikit/ViewBase.h"

namespace sg {

class BlockLayer;

class BlockLayerDelegate {
 public:
  virtual void blockLayerDidClicked(BlockLayer& /*block*/) {}
  virtual void blockLayerDidLongClicked(BlockLayer& /*block*/) {}
  virtual void blockLayerTouchEnd(BlockLayer& /*block*/) {}

 protected:
  ~BlockLayerDelegate() = default;
};

/// Dims the screen and swallows every touch that nothing in front of it took. It does so at any opacity, but
/// not while it is hidden.
class BlockLayer : public LayerBase {
 public:
  explicit BlockLayer(Color color, BlockLayerDelegate* target = nullptr);

  /// Brings the dim to `opacity`, from the delay on. Touches are swallowed but not reported during a fade.
  void show(double fadeTime, int opacity, double delay = 0);
  void hide(double fadeTime);
  int getDimOpacity() const { return colorLayer_->getOpacity(); }

  /// With this on, a short press is reported at its release and a hold as a long click.
  void setIsCanLongClick(bool isOn) { isCanLongClick_ = isOn; }
  /// With this on, a tap is reported and still reaches what lies behind.
  void setIsTouchFalse(bool isOn) { isTouchFalse_ = isOn; }

 private:
  bool onTouchBegan();
  void onTouchEnded();
  void onLongClick();
  void report(void (BlockLayerDelegate::*what)(BlockLayer&));

  BlockLayerDelegate* target_;
  ColorLayer* colorLayer_;
  bool showing_ = false;
  bool isLongClick_ = false;
  bool isCanLongClick_ = false;
  bool isTouchFalse_ = false;
};

}  // namespace sg
