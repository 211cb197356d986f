#pragma once

#include <vector>

#include "app/configs/RewardItem.h"

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the market: `alertRoot().market()`. Each operation is defined beside its popup.
class MarketPopups {
 public:
  explicit MarketPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showNewMarketLayer();
  AlertLayerBase* showDiamondNotenough() { return showNewMarketLayer(); }
  AlertLayerBase* showGoldExchange() { return showNewMarketLayer(); }
  AlertLayerBase* showNewMarketAwardItem(std::vector<RewardItem> results);

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
