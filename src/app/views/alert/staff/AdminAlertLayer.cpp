#include "app/uikit/alert/AlertLayerBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/staff/StaffPopups.h"

namespace sg {
namespace {

/// The stockman's page, which has nothing to show yet.
class AdminAlertLayer : public AlertLayerBase {
 public:
  AdminAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_admin_alert"}) {}
};

}  // namespace

AlertLayerBase* StaffPopups::showStockmanAlert() {
  return root_.open<AdminAlertLayer>();
}

}  // namespace sg
