#pragma once

#include <memory>
#include <vector>

#include "app/configs/RewardItem.h"

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the rewards: `alertRoot().rewards()`. Each operation is defined beside its popup.
class RewardPopups {
 public:
  explicit RewardPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showGainAwardAlert(std::vector<RewardItem> items);
  /// Shows the first item, which is red-packet money.
  AlertLayerBase* showGotAmountAlert(const std::vector<RewardItem>& items);

  // The popups made as the game makes them but not opened, for the debug panel's previews (see
  // `AlertRootLayer`). Null when there is nothing to show.
  static std::shared_ptr<AlertLayerBase> makeGainAwardAlert(std::vector<RewardItem> items);

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
