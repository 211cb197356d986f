#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/CashoutPopups.h"

namespace sg {
namespace {

/// Says that an Alipay withdrawal has been accepted and waits for review.
class AliCashoutRetAlertLayer : public AlertLayerBase {
 public:
  AliCashoutRetAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_ali_cashout_ret_alert"}) {}

 private:
  void initLayout() override {
    onClick("btnOK", [this] { close(); });
  }
};

}  // namespace

AlertLayerBase* CashoutPopups::showAliCashoutRetAlert() {
  return root_.push<AliCashoutRetAlertLayer>();
}

}  // namespace sg
