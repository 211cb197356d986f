#pragma once

#include "app/views/home/HomePart.h"
#include "app/views/public/GunNode.h"
#include "app/views/public/ImgValueNode.h"

namespace sg {

/// What the finger does on the home screen: taps and drags on the seats, and the touches that nothing else
/// takes.
class HomeTouches final : public HomePart, public GunNodeDelegate {
 public:
  explicit HomeTouches(HomeMainLayer& screen);

  /// Whether a touch beside the seats and the buttons is on the move.
  bool isMoving() const { return isMoving_; }
  /// Puts a dragged gun back; its release then does nothing.
  void cancelDrag();

  bool getTouching() const override { return isTouching_; }
  void setTouching(bool isTouching) override { isTouching_ = isTouching; }
  void didGunOnClicked(GunNode& cell) override;
  void didGunNodeDragStart(GunNode& cell) override;
  void didGunNodeDragging(Vec2 point, Vec2 delta) override;
  void didGunNodeDragEnd(Vec2 point) override;
  void restGunNodeOnClick(GunNode& cell) override;
  void didGunHatch() override;
  void didGunNodeChange() override;

 private:
  bool onTouchBegan(Vec2 point);
  void onAfterTouchEnded();

  bool canMergeWith(const GunNode& cell) const;
  void showRecycleBin(bool isShown);
  void drop(GunNode& dragged, Vec2 point);
  void dropOnBin(GunNode& dragged);
  void dropOnSeat(GunNode& dragged, GunNode& target);

  Node* nodeMoveOn_;
  Node* imgRecycle_;
  ImgValueNode recyclePrice_;

  bool isTouching_ = false;
  bool isMoving_ = false;
  /// Both are set during a drag.
  GunNode* selected_ = nullptr;
  Node* dragSprite_ = nullptr;
};

}  // namespace sg
