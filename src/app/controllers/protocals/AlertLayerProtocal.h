#pragma once

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

class ControllerBase;

/// What closing a popup, and the two buttons of a plain message, do. It goes by the popup's id; most just
/// close.
class AlertLayerProtocal final : public AlertDelegate {
 public:
  explicit AlertLayerProtocal(ControllerBase& controller) : controller_(controller) {}

  void alertDidClickedClose(AlertLayerBase& alert) override;
  void alertDidClickedLeft(AlertLayerBase& alert) override;
  void alertDidClickedRight(AlertLayerBase& alert) override;

 private:
  bool isNoticeAfterFailedLogin(const AlertLayerBase& alert) const;
  void saveAndExit();
  void copyShareText(const AlertLayerBase& alert);

  ControllerBase& controller_;
};

}  // namespace sg
