#pragma once

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the invitations: `alertRoot().invite()`. Each operation is defined beside its
/// popup.
class InvitePopups {
 public:
  explicit InvitePopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showShareAlert();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
