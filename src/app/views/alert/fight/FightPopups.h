#pragma once

#include <vector>

#include "app/configs/RewardItem.h"

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the fights: `alertRoot().fight()`. Each operation is defined beside its popup.
class FightPopups {
 public:
  explicit FightPopups(AlertRootLayer& root) : root_(root) {}

  /// Nothing opens it: a fight on the battle strip tells its own result.
  AlertLayerBase* showFightResultAlert(bool win, std::vector<RewardItem> rewards, int fightMode, int gkNo);
  AlertLayerBase* showAddPlunderCountAlert();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
