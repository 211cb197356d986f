#pragma once

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for gold for diamonds, and where to find gold: `alertRoot().exchange()`. Each
/// operation is defined beside its popup.
class ExchangePopups {
 public:
  explicit ExchangePopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showGoldExchangeAlert();
  /// Where a player short of gold may find more.
  AlertLayerBase* showGoldNotenough();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
