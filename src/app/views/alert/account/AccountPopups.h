#pragma once

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the account's pages: `alertRoot().account()`. Each operation is defined beside
/// its popup.
class AccountPopups {
 public:
  explicit AccountPopups(AlertRootLayer& root) : root_(root) {}

  /// Once only. The pages: 1 why, 2 the form, 3 closed at this hour, 4 the day's play time is used up.
  AlertLayerBase* showAttestAlert(int index = 1);
  AlertLayerBase* showProfileAlert();
  AlertLayerBase* showSettingAlert();
  AlertLayerBase* showFeedbackAlert();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
