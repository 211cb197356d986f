#include "app/uikit/alert/AlertLayerBase.h"
#include "app/views/AlertRootLayer.h"

namespace sg {
namespace {

/// The stockman's page, which has nothing to show yet.
class AdminAlertLayer : public AlertLayerBase {
 public:
  AdminAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_admin_alert"}) {}
};

}  // namespace

AlertLayerBase* AlertRootLayer::showStockmanAlert() {
  return open<AdminAlertLayer>();
}

}  // namespace sg
