#include "app/uikit/alert/AlertLayerBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/staff/StaffPopups.h"

namespace sg {
namespace {

/// The feeder's page, which has nothing to show yet.
class FeederAlertLayer : public AlertLayerBase {
 public:
  FeederAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_feeder_alert"}) {}
};

}  // namespace

AlertLayerBase* StaffPopups::showFeederAlert() {
  return root_.open<FeederAlertLayer>();
}

}  // namespace sg
