#include "app/uikit/alert/AlertLayerBase.h"
#include "app/views/AlertRootLayer.h"

namespace sg {
namespace {

/// The feeder's page, which has nothing to show yet.
class FeederAlertLayer : public AlertLayerBase {
 public:
  FeederAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_feeder_alert"}) {}
};

}  // namespace

AlertLayerBase* AlertRootLayer::showFeederAlert() {
  return open<FeederAlertLayer>();
}

}  // namespace sg
