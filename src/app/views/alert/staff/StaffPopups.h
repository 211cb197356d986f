#pragma once

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the staff's pages, which have nothing to show yet: `alertRoot().staff()`. Each
/// operation is defined beside its popup.
class StaffPopups {
 public:
  explicit StaffPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showStockmanAlert();
  AlertLayerBase* showFeederAlert();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
