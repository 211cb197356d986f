#pragma once

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the login's help: `alertRoot().login()`. Each operation is defined beside its
/// popup.
class LoginPopups {
 public:
  explicit LoginPopups(AlertRootLayer& root) : root_(root) {}

  /// The answers to the questions of a player who cannot log in.
  AlertLayerBase* showLoginHelpAlertLayer();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
