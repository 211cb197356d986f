#pragma once

#include <memory>

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the phone's fragments: `alertRoot().fragment()`. Each operation is defined beside
/// its popup.
class FragmentPopups {
 public:
  explicit FragmentPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showFreeMobilePhoneAlert();
  AlertLayerBase* showFreePhonePhoneHelpAlert();

  // The popups made as the game makes them but not opened, for the debug panel's previews (see
  // `AlertRootLayer`). Null when there is nothing to show.
  static std::shared_ptr<AlertLayerBase> makeFreeMobilePhoneAlert();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
