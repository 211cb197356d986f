#pragma once

#include "app/views/home/HomePart.h"
#include "engine/base/Geometry.h"

namespace sg {

class Label;
class Node;

/// The three balances and the income per second.
class HomeTopBar : public HomePart {
 public:
  explicit HomeTopBar(HomeMainLayer& screen);

  void initEventListener() override;

  void refreshCurrencyValue();
  void showIncome(double goldPerSecond);
  /// Flies a handful of coins into the balance, and credits the gold as they arrive.
  void collectGold(Vec2 fromWorldPoint, double gold);

 private:
  void showGold(double gold);

  Node* nodeGold_;
  Label* labGold_;
};

}  // namespace sg
