#pragma once

#include "app/views/home/HomePart.h"

namespace sg {

class Node;

/// The supplies that come down on the battle ground by parachute. At most one box waits there.
class HomeSupplyBox : public HomePart {
 public:
  using HomePart::HomePart;

  void initEventListener() override;

  /// Drops the box for a reward that was due before the screen came.
  void showWaitingReward();

 private:
  void showOnlineNode();
  void open();

  Node* box_ = nullptr;
};

}  // namespace sg
