#pragma once

#include <memory>

namespace sg {

class AlertLayerBase;
class AlertRootLayer;
struct OfflineData;

/// The catalogue's part for the boosts of the board and the offline earnings: `alertRoot().boosts()`. Each
/// operation is defined beside its popup.
class BoostPopups {
 public:
  explicit BoostPopups(AlertRootLayer& root) : root_(root) {}

  /// Replaces the one that is open. The earnings are paid already; the popup offers to multiply them.
  AlertLayerBase* showOfflineScoreAlert(OfflineData data);
  AlertLayerBase* showGameSpeedUpAlert();
  AlertLayerBase* showTrainAlert();
  AlertLayerBase* showAutoMergeAlert();

  // The popups made as the game makes them but not opened, for the debug panel's previews (see
  // `AlertRootLayer`). Null when there is nothing to show.
  static std::shared_ptr<AlertLayerBase> makeOfflineScoreAlert(OfflineData data);

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
