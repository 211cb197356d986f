#pragma once

#include "app/views/alert/guns/GunLevelList.h"
#include "app/views/public/ImgValueNode.h"

namespace sg {

class ShopCellDelegate {
 public:
  virtual void buyByGoldOnClicked(int level) = 0;
  virtual void buyByDiamondOnClicked(int level) = 0;
  virtual void videoOnClicked(int level) = 0;
  /// Whether the waiting free gun was placed.
  virtual bool getOnClicked(int level) = 0;

 protected:
  ~ShopCellDelegate() = default;
};

/// One level of the gun shop, with the ways to get it that its distance from the top level allows.
class ShopCellNode : public GunLevelCell {
 public:
  static constexpr Size kSize{200, 280};
  /// How far below the top level lies the gun that a video gives.
  static constexpr int kVideoDistance = 7;

  ShopCellNode(int topGunLevel, ShopCellDelegate& shop);

 private:
  void showGun() override;
  void showGoldPrice();
  // These two prepare their button, and answer whether the level has it.
  bool offerForDiamonds();
  bool offerForVideo();

  int distanceFromTop() const;

  int topGunLevel_;
  ShopCellDelegate& shop_;
  ImgValueNode goldPrice_;
  ImgValueNode diamondPrice_;
  /// The video on offer in this cell has been reported to analytics. A cell keeps it while it shows other
  /// levels, and forgets it when its own free gun is taken.
  bool adShowed_ = false;
};

}  // namespace sg
