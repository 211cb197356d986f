#pragma once

#include "app/views/alert/guns/GunLevelList.h"
#include "app/views/public/ImgValueNode.h"

namespace sg {

class ShopCellDelegate {
 public:
  virtual void buyByGoldOnClicked(int level) = 0;
  virtual void buyByDiamondOnClicked(int level) = 0;
  virtual void videoOnClicked(int level) = 0;
  virtual void getOnClicked(int level) = 0;
  /// A cell has drawn a video button that can be pressed.
  virtual void didOfferVideo() = 0;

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
};

}  // namespace sg
