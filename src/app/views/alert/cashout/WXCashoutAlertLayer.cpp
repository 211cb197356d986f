/*
 * Fetches the red-packet code for one withdrawal and lets the player copy it. The request is
 * chosen by optId and sent through offer_, whose callback stores the code and swaps the get button
 * for the copy button. The label labCode follows the state all the way: not fetched, fetching,
 * failed, or the code itself.
 */
#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedManager.h"
#include "app/models/st/STManager.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/AppBase.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/cashout/CopyCode.h"
#include "app/views/alert/cashout/DirectCashout.h"

namespace sg {
namespace {

/// Where a red-packet code is redeemed. The dialog's layout and the help page name it too.
constexpr std::string_view kOfficialAccount = "十六枪福利社";

/// Withdraws the amount as a WeChat red-packet code, which the player copies and redeems with the official
/// account.
class WXCashoutAlertLayer : public AlertLayerBase {
 public:
  explicit WXCashoutAlertLayer(const DirectCashout& cashout)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_wx_cashout_alert"}), cashout_(cashout) {}

 private:
  void initLayout() override {
    setText("labRmb", getCurrencyStr(cashout_.amount));
    setText("labCode", "尚未获取");
    setText("labNotice", "提现成功后，将绑定提现微信号\n为您的唯一提现微信号");
    view("btnCopy")->setVisible(false);
    onClick("btnGet", [this] { getCode(); });
    onClick("btnCopy", [this] { copyRedPacketCode(); });
    onClick("btnGZH", [] {
      gXKSTMgr->stLEWxCashoutAlertClicked("复制公众号");
      copyCode(std::string(kOfficialAccount));
    });
  }

  void getCode() {
    gXKSTMgr->stLEWxCashoutAlertClicked("获取红包码");
    Cashout& model = gMgr->getRedManager().cashout();
    // Holds the local model by reference, so it may run only while getCode is still running.
    const auto send = [&] {
      return cashout_.optId == kWdActivityOptId ? model.requestActivityWxCashout()
                                                : model.requestWxCashout(cashout_.optId);
    };
    if (offer_.request(send, kResponseWxCashout, [this](const CashoutReply& reply) { showCode(reply); })) {
      setText("labCode", "获取中……");
    }
  }

  void showCode(const CashoutReply& reply) {
    // A reply without a code counts as a failure whatever its result code, and the get button
    // stays in view for another try.
    if (!reply.data || reply.data->exCode.empty()) return setText("labCode", "获取失败");
    code_ = reply.data->exCode;
    setText("labCode", code_);
    view("btnCopy")->setVisible(true);
    view("btnGet")->setVisible(false);
  }

  void copyRedPacketCode() {
    // The button is hidden until a code has come; the check covers an empty code all the same.
    if (code_.empty()) return app->addToast("尚未获取到红包码");
    gXKSTMgr->stLEWxCashoutAlertClicked("复制红包码");
    copyCode(code_);
  }

  DirectCashout cashout_;
  std::string code_;
  // Being given back replaces the fetching text, which would otherwise stay on the label.
  Offer offer_{*this, {.controls = {"btnGet"}, .onGivenBack = [this] { setText("labCode", "获取失败"); }}};
};

}  // namespace

AlertLayerBase* CashoutPopups::showWxCashoutAlert(const DirectCashout& cashout) {
  return root_.push<WXCashoutAlertLayer>(cashout);
}

}  // namespace sg
