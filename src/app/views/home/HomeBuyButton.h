#pragma once

#include "app/views/home/HomePart.h"
#include "app/views/public/ImgValueNode.h"

namespace sg {

class Button;
class FillBar;

/// The big button. It offers the best buy, and while the gold is short a video and a bar that fills.
class HomeBuyButton : public HomePart {
 public:
  explicit HomeBuyButton(HomeMainLayer& screen);

  void initEventListener() override;
  void stop() override;

  Button& node() const { return *button_; }
  /// The level on offer.
  int getGunLevel() const { return gunLevel_; }
  void reloadPrice();

 private:
  void showLevel(int level);
  void updRemGoldInfo(double price, double gold);
  void buyOnClicked();

  Button* button_;
  ImgValueNode price_;
  FillBar* reliefBar_;
  int gunLevel_ = 1;
};

}  // namespace sg
