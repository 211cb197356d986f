#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace sg {

class AlertLayerBase;
class AlertRootLayer;
class GunBuyer;
struct GunConfig;
struct GunData;

/// The catalogue's part for the guns (the shop, the collection book, a new gun): `alertRoot().guns()`.
/// Each operation is defined beside its popup.
class GunPopups {
 public:
  explicit GunPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showShopAlert(GunBuyer& buyer);
  /// The collection book.
  AlertLayerBase* showTujianAlert();
  /// `curIdx` is the first page shown, from 1.
  AlertLayerBase* showGunDetailAlert(std::vector<const GunConfig*> configs, int curIdx);
  /// A tooltip beside the gun's seat.
  AlertLayerBase* showGunInfo(const GunData& gun, Rect cellInWorld);
  AlertLayerBase* showGotNewGunAlert(std::shared_ptr<GunData> gun);
  /// Eggs hatch on the board by themselves, with nothing to show.
  AlertLayerBase* showPetHatchingAlert(const GunData& /*gun*/) { return nullptr; }

  // The popups made as the game makes them but not opened, for the debug panel's previews (see
  // `AlertRootLayer`). Null when there is nothing to show.
  static std::shared_ptr<AlertLayerBase> makeGotNewGunAlert(const GunData& gun);

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
