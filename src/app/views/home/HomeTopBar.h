#pragma once

#include <string>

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
  /// Keeps the figure where the layout centres it, and sets where its pulse grows from.
  void setGoldText(const std::string& text);

  Node* nodeGold_;
  Label* labGold_;
  Node* addGold_;
};

}  // namespace sg
