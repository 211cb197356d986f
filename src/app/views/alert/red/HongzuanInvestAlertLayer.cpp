#include "app/views/AlertRootLayer.h"

namespace sg {
namespace {

/// Investing red diamonds for a return. No investment is on offer, so the popup shows nothing.
class HongbaoInvestAlertLayer : public AlertLayerBase {
 public:
  HongbaoInvestAlertLayer() : AlertLayerBase({}) {}
};

}  // namespace

AlertLayerBase* AlertRootLayer::showHongzuanInvestAlert() {
  return open<HongbaoInvestAlertLayer>();
}

}  // namespace sg
