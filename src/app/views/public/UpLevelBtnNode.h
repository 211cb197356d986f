#pragma once

#include <optional>

namespace sg {

class Node;
class RichLabel;

/// What an upgrade button offers.
struct UpLevelData {
  /// 0 while there is a level to buy; anything else when the top is reached.
  int state = 0;
  double gold = 0;
};

/// The face of an upgrade button, over a layout node with "nodeNormal" (the price's side), "nodeFull" (shown
/// at the top level) and "nodeRich" (where the price goes).
class UpLevelBtnNode {
 public:
  UpLevelBtnNode(Node& uiNode, std::optional<UpLevelData> data);

  /// Nothing, or a state other than 0, shows the button as full.
  void resetData(std::optional<UpLevelData> data);
  RichLabel& label() const { return *label_; }

 private:
  Node& ui_;
  RichLabel* label_;
};

}  // namespace sg
