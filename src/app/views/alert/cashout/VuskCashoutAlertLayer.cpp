/*
 * Takes one withdrawal through two panels, pnlMain for the question and pnlRet for the success.
 * The wallet's binding data pass through describe to showAccount, which fills the labels and sets
 * isBound_, and that flag decides whether the commit button binds or withdraws. A binding goes out
 * over the platform bridge and ends in didBind; a withdrawal goes out through the cash-out model
 * and ends in didWithdraw. Either reply turns the button on again.
 */
#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/cashout/VuskCashout.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

/// One side of the wallet, as the dialog speaks of it.
struct WalletSide {
  bool isBound = false;
  std::string account;
  std::string notice;
};

// A way other than WeChat is treated as Alipay, which agrees with the titles chosen in initLayout.
WalletSide describe(VuskWay way) {
  const VuskBindInfo& info = gMgr->getUserManager().wallet().getVuskBindInfo();
  if (way == VuskWay::kVuskAuthWX) {
    if (info.isBindWx) return {true, "微信账号：" + info.wxNickname, "提现成功后，奖励将发放到微信号上。"};
    return {false, "未绑定微信", "提现成功后，将绑定该微信号为唯一微信提现帐号。"};
  }
  if (info.isBindAliPay)
    return {true, "支付宝账号：" + info.alipayNickname, "提现成功后，奖励将发放到支付宝帐号上。"};
  return {false, "未绑定支付宝", "提现成功后，将绑定该支付宝号为唯一支付宝提现帐号。"};
}

/// Confirms a withdrawal into the platform's wallet. Where no account is bound, the same button binds one
/// first.
class VuskCashoutAlertLayer : public AlertLayerBase {
 public:
  explicit VuskCashoutAlertLayer(const VuskCashout& cashout)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_vsk_cashout_alert"}), cashout_(cashout) {}

 private:
  void initLayout() override {
    // Both panels hold children of the same names, so each is searched on its own. Preparing the
    // two here leaves didWithdraw with nothing but the visibility to switch.
    for (Node* panel : {view("pnlMain"), view("pnlRet")}) {
      panel->view("imgWxTitle")->setVisible(cashout_.way == VuskWay::kVuskAuthWX);
      panel->view("imgZfbTitle")->setVisible(cashout_.way != VuskWay::kVuskAuthWX);
      panel->view<Widget>("btnClose")->setClickHandler([this] { close(); });
    }
    // The flag is read at the tap, so the same handler withdraws once a binding has succeeded.
    onClick("btnCommit", [this] { isBound_ ? withdraw() : bind(); });
    onClick("btnOK", [this] { close(); });
    setText("labRmb", "红包金额 : " + getCurrencyStr(cashout_.amount));
    showAccount();
  }

  void showAccount() {
    const WalletSide side = describe(cashout_.way);
    isBound_ = side.isBound;
    setText("labCashModel", side.account);
    setText("labNoticeStr", side.notice);
    view("imgWordTj")->setVisible(side.isBound);
    view("imgWordBd")->setVisible(!side.isBound);
  }

  void initEventListener() override {
    regMsg(kResponseVuskCashout, &VuskCashoutAlertLayer::didWithdraw);
    regMsg(kResponseVuskCashout200, &VuskCashoutAlertLayer::didWithdraw);
    regMsg(kResponseVuskBindInfo, &VuskCashoutAlertLayer::didBind);
  }

  Widget* commitButton() { return view<Widget>("btnCommit"); }

  void bind() {
    // If the bridge does not take the request, the button stays on for another try.
    if (gAppMiddleMgr->cash_vuskBind(static_cast<int>(cashout_.way), cashout_.amount))
      commitButton()->setEnabled(false);
  }

  void didBind(const VuskBindResult& result) {
    commitButton()->setEnabled(true);
    // The labels are read afresh from the wallet, not from the result. After a failure isBound_ is
    // still false, and the next tap binds again.
    if (result.ok()) showAccount();
  }

  /// The button stays off until a reply comes, also where none will.
  void withdraw() {
    gXKSTMgr->stLEAliCashoutAlertClicked("栗果报 提现");
    commitButton()->setEnabled(false);
    Cashout& model = gMgr->getRedManager().cashout();
    // The activity's amount has a request of its own, which takes no tier id.
    if (cashout_.optId == kActivityOptId) {
      model.requestVuskCashout200(cashout_.way);
    } else {
      model.requestVuskCashout(cashout_.optId, cashout_.way);
    }
  }

  void didWithdraw(const CashoutReply& reply) {
    commitButton()->setEnabled(true);
    // A refusal keeps the main panel up with its button on, so the player can send again.
    if (!reply.ok()) return;
    view("pnlMain")->setVisible(false);
    view("pnlRet")->setVisible(true);
  }

  VuskCashout cashout_;
  /// As the dialog shows it: the button binds until the dialog has shown the side bound.
  bool isBound_ = false;
};

}  // namespace

AlertLayerBase* CashoutPopups::showVuskCashoutAlert(const VuskCashout& cashout) {
  return root_.push<VuskCashoutAlertLayer>(cashout);
}

}  // namespace sg
