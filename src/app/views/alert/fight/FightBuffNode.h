#pragma once

#include <vector>

#include "app/uikit/ViewBase.h"

namespace sg {

class GridViewLayer;

/// A trial buff, and how many of it the player has bought.
struct TrialBuff {
  int id = 0;
  int boughtCount = 0;
};

/// The trial buffs that the player has bought, three to a row. The buffs come from the caller, since the
/// board keeps none of its own; those not bought are left out, and without any the node shows nothing.
class FightBuffNode : public NodeBase {
 public:
  static constexpr Size kViewSize{600, 200};
  static constexpr Size kCellSize{173, 66};

  explicit FightBuffNode(const std::vector<TrialBuff>& buffs);

  /// The ids shown, in their order.
  const std::vector<int>& getBuffIds() const { return buffIds_; }
  /// Null while no buff is bought.
  GridViewLayer* getGrid() const { return grid_; }
  void closeOnClicked() { setVisible(false); }

 private:
  NodePtr createBuffCell(int index);
  /// A buff's tag says all there is to know of it, so a tap on it only presses it.
  void buffOnClicked(int /*buffId*/) {}

  std::vector<int> buffIds_;
  GridViewLayer* grid_ = nullptr;
};

}  // namespace sg
