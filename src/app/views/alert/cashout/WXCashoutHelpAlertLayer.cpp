#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/CashoutPopups.h"

namespace sg {
namespace {

/// The steps from a WeChat red-packet code to money in WeChat.
class WXCashoutHelpAlertLayer : public AlertLayerBase {
 public:
  WXCashoutHelpAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_wx_cashout_help_alert"}) {}
};

}  // namespace

AlertLayerBase* CashoutPopups::showWxCashoutHelpAlert() {
  return root_.push<WXCashoutHelpAlertLayer>();
}

}  // namespace sg
