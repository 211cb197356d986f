#pragma once

#include <memory>
#include <string>

namespace sg {

class AlertLayerBase;

/// Hears of the nickname that the rename popup is about to send.
class ChangeNameDelegate {
 public:
  virtual void changeNameAlertCommitDidClicked(const std::string& name) = 0;

 protected:
  ~ChangeNameDelegate() = default;
};

/// The rename popup, not yet pushed. It tells `owner` of the name it sends, if `owner` is a
/// `ChangeNameDelegate` that is still open; only the profile popup opens it.
std::shared_ptr<AlertLayerBase> createChangeNameAlert(AlertLayerBase& owner);

}  // namespace sg
