#include "app/views/AlertRootLayer.h"
#include "app/views/alert/red/RedPopups.h"

namespace sg {
namespace {

/// Investing red diamonds for a return. No investment is on offer, so the popup shows nothing.
class HongbaoInvestAlertLayer : public AlertLayerBase {
 public:
  HongbaoInvestAlertLayer() : AlertLayerBase({}) {}
};

}  // namespace

AlertLayerBase* RedPopups::showHongzuanInvestAlert() {
  return root_.open<HongbaoInvestAlertLayer>();
}

}  // namespace sg
