#pragma once

#include <cstdint>

#include "common/EventBus.h"
#include "common/store/StoreKey.h"

namespace sg {

class AlertLayerBase;

/// The day's reset of the trial tower has been used.
inline constexpr StoreKey<bool> kTowerResetFlag{"kTowerResetFlag"};
/// When the tower's opponents were last drawn.
inline constexpr StoreKey<int64_t> kTowerNpcDatasInitTime{"kTowerNpcDatasInitTime"};
/// More raids for the day. No raid is sold yet, so nothing sends it.
inline constexpr Event<> kEventAddPlunderCount{"event_add_plunder_count"};

/// A controller that leads to the raids and the trial tower from the gold-shortage popup. Each answers
/// whether it went there, so that the popup may go; none of this game's controllers does, and the popup
/// stays.
class GoldShortageDelegate {
 public:
  virtual bool alertDidClickedPlunder(AlertLayerBase& /*alert*/) { return false; }
  virtual bool alertDidClickedTower(AlertLayerBase& /*alert*/) { return false; }

 protected:
  ~GoldShortageDelegate() = default;
};

}  // namespace sg
