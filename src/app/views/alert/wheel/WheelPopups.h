#pragma once

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the sign-in and the lucky wheel: `alertRoot().wheel()`. Each operation is defined
/// beside its popup.
class WheelPopups {
 public:
  explicit WheelPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showSignAlertLayer();
  AlertLayerBase* showHongzuanDrawAlert();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
