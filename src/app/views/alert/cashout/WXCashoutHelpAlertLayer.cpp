#include "app/views/AlertRootLayer.h"

namespace sg {
namespace {

/// The steps from a WeChat red-packet code to money in WeChat.
class WXCashoutHelpAlertLayer : public AlertLayerBase {
 public:
  WXCashoutHelpAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_wx_cashout_help_alert"}) {}
};

}  // namespace

AlertLayerBase* AlertRootLayer::showWxCashoutHelpAlert() {
  return push<WXCashoutHelpAlertLayer>();
}

}  // namespace sg
