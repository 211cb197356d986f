#pragma once

#include <memory>
#include <vector>

#include "app/configs/RewardItem.h"

namespace sg {

class AlertLayerBase;
class AlertRootLayer;
struct GunData;

/// The catalogue's part for the red packets: `alertRoot().red()`. Each operation is defined beside its popup.
class RedPopups {
 public:
  explicit RedPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showRegisterHongzuanAlert();
  /// The packet of a new top gun level.
  AlertLayerBase* showNewPetHongzuanAlert(int level);
  /// Opens below all other popups, and never a second one.
  AlertLayerBase* showStageAmountAlert(int stageId);
  /// For a red box on the board.
  AlertLayerBase* showHongzuanDPBoxAlert(std::shared_ptr<GunData> gun);
  AlertLayerBase* showHongzuanBoxAlert();
  AlertLayerBase* showHongzuanRuleAlert();
  /// The cornucopia.
  AlertLayerBase* showMoreAwordBoxAlert();
  AlertLayerBase* showHongzuanInvestAlert();
  /// Plays the click first.
  AlertLayerBase* showHongzuanLHBoxAlert(std::vector<RewardItem> items);
  AlertLayerBase* showHongzuanRichAlert();

  // The popups made as the game makes them but not opened, for the debug panel's previews (see
  // `AlertRootLayer`). Null when there is nothing to show.
  static std::shared_ptr<AlertLayerBase> makeStageAmountAlert(int stageId);
  static std::shared_ptr<AlertLayerBase> makeRegisterHongzuanAlert();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
