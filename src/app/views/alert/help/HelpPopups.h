#pragma once

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the help: `alertRoot().help()`. Each operation is defined beside its popup.
class HelpPopups {
 public:
  explicit HelpPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showHelpAlert(int tab = 1);

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
