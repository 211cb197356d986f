#pragma once

#include <optional>

#include "app/models/game/GunData.h"
#include "app/uikit/ViewBase.h"

namespace sg {

class GunNode;
class RichLabel;
class Skeleton;
class Sprite;

/// Decides what the touches on a seat mean. Points are in world coordinates.
class GunNodeDelegate {
 public:
  /// The board follows one touch at a time.
  virtual bool getTouching() const = 0;
  virtual void setTouching(bool isTouching) = 0;

  /// The cell has taken a touch, whatever its seat holds.
  virtual void didGunOnClicked(GunNode& cell) = 0;
  virtual void didGunNodeDragStart(GunNode& cell) = 0;
  virtual void didGunNodeDragging(Vec2 point, Vec2 delta) = 0;
  virtual void didGunNodeDragEnd(Vec2 point) = 0;
  /// A tap on a seat that holds something.
  virtual void restGunNodeOnClick(GunNode& cell) = 0;
  /// A box has become a gun that earns.
  virtual void didGunHatch() = 0;
  /// The seat has begun or stopped showing something, or the cell has taken another seat's number.
  virtual void didGunNodeChange() = 0;

 protected:
  ~GunNodeDelegate() = default;
};

/// One seat of the board. It shows its record, opens its box, floats its earnings and reports its touches.
class GunNode : public NodeBase {
 public:
  /// A finger that moves further than this is dragging.
  static constexpr float kDragThreshold = 10;

  GunNode(int seatId, GunNodeDelegate& target);

  int getSeatId() const { return seatId_; }
  /// Takes another seat's number at once, and its place in a moment.
  void slideTo(int seatId, Vec2 position);

  /// Null for an empty seat.
  const GunPtr& getGunData() const { return gun_; }
  /// Whether a gun or a box is drawn on the seat; for a moment after a merge the record is there first.
  bool showsGun() const;
  bool holds(GunState state) const { return gun_ && gun_->state == state; }
  /// Takes the record without drawing it yet.
  void setGunData(GunPtr gun) { gun_ = std::move(gun); }
  /// Takes the record and draws it. A box opens by itself, except early in the tutorial.
  void resetData(GunPtr gun);
  /// Draws the record. Without a delay, a box waits for a tap.
  void reloadView(std::optional<double> hatchDelay = {});
  /// Lets the gun that has just been drawn spring up.
  void popIn();
  /// Opens the box now.
  void receiptGun();

  /// The gold is credited at the moment it shows.
  void showAddGold(double delay, double gold);

  bool getDragging() const { return isDragging_; }
  /// Marks the seat as one that the dragged gun would merge with.
  void setCanMerge(bool canMerge);
  /// A locked seat can be neither tapped nor dragged, nor dropped on.
  bool getLock() const { return isLocked_; }
  void setLock(bool isLocked) { isLocked_ = isLocked; }
  /// The guide notice that stands by the seat, which the seat's first touch closes.
  std::optional<int> getGuideNoticeId() const { return guideNoticeId_; }
  void setGuideNoticeId(std::optional<int> guideId) { guideNoticeId_ = guideId; }

 private:
  /// The cell's name follows: "seat1" to "seat16".
  void setSeatId(int seatId);
  void showTreasureBox();
  void reloadHatch(std::optional<double> delay);
  void finishHatching();
  void setGlowing(bool isGlowing);
  void setDragging(bool isDragging);

  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);

  GunNodeDelegate& target_;
  int seatId_ = 0;
  GunPtr gun_;
  ActionHandle hatchTimer_;
  ActionHandle slide_;

  Node* layout_;
  Sprite* imgSprite_;
  Node* imgGunBox_;
  Node* imgRedBox_;
  Node* imgSame_;
  Skeleton* nodeOpen_;
  /// The gold that the seat has just earned, which rises and fades. Transparent at rest.
  RichLabel* labAddGold_;

  std::optional<int> guideNoticeId_;
  bool isLocked_ = false;
  /// The touch began on something, and has not yet moved far enough to be a drag.
  bool isTap_ = false;
  bool isDragging_ = false;
};

}  // namespace sg
