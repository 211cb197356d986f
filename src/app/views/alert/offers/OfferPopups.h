#pragma once

#include <memory>

namespace sg {

class AlertLayerBase;
class AlertRootLayer;
struct GunData;

/// The catalogue's part for the board's offers: `alertRoot().offers()`. Each operation is defined beside its
/// popup.
class OfferPopups {
 public:
  explicit OfferPopups(AlertRootLayer& root) : root_(root) {}

  /// For a gun that carries the offer of a super evolution.
  AlertLayerBase* showSuperUpAlert(std::shared_ptr<GunData> gun);
  /// Offers the supplies that wait with the advertisement manager.
  AlertLayerBase* showOnlineReward();
  AlertLayerBase* showFreeGunsAlert(int level, int count);
  /// Draws a sudden event and its reward.
  AlertLayerBase* showLiaoshiAlert();

  // The popups made as the game makes them but not opened, for the debug panel's previews (see
  // `AlertRootLayer`). Null when there is nothing to show.
  static std::shared_ptr<AlertLayerBase> makeSuperUpAlert(std::shared_ptr<GunData> gun);
  static std::shared_ptr<AlertLayerBase> makeFreeGunsAlert(int level, int count);
  static std::shared_ptr<AlertLayerBase> makeOnlineReward();
  static std::shared_ptr<AlertLayerBase> makeLiaoshiAlert();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
