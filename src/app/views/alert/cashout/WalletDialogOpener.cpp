/*
 * Keeps one withdrawal waiting while the wallet's data are fetched, then opens its confirming
 * dialog. The owner calls open and must pass the kResponseVuskCashInfo reply to didAskPlatform; a
 * later open replaces the withdrawal that waits.
 */
#include "app/views/alert/cashout/WalletDialogOpener.h"

#include <utility>

#include "app/models/ManagerRegistry.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/LoadingRootLayer.h"
#include "app/views/alert/cashout/CashoutPopups.h"

namespace sg {
namespace {

VuskWallet& wallet() {
  return gMgr->getUserManager().wallet();
}

}  // namespace

void WalletDialogOpener::open(const VuskCashout& cashout) {
  pending_ = cashout;
  // While the data are still on their way, the binding held so far decides.
  if (wallet().getVuskInfoBoolRequest()) return showPending();

  loadingRoot().showLoading(
      {.text = "正在验证数据...", .delayShowTime = 0.5, .delayTime = 8, .needBlock = true});
  isAsking_ = wallet().requestVuskCashInfo();
}

void WalletDialogOpener::didAskPlatform(const Reply<>& reply) {
  // Takes a reply if this opener asked for it or the wallet is answering a refresh, and clears the
  // flag in either case.
  if (!std::exchange(isAsking_, false) && !wallet().isAnsweringRefresh()) return;
  loadingRoot().hideLoading();
  if (reply.ok()) {
    showPending();
  } else {
    app->addToast("获取提现信息失败");
  }
}

void WalletDialogOpener::showPending() {
  // Emptied before the checks, so a second reply finds nothing and cannot open a second dialog.
  const auto cashout = std::exchange(pending_, std::nullopt);
  if (!cashout) return;

  if (!wallet().getVuskBoolSupportPayMethod(cashout->way)) {
    return app->addToast("暂不支持此提现方式，请选择其他方式提现。");
  }
  gXKSTMgr->stLEHongzuanAlertClicked((cashout->way == VuskWay::kVuskAuthWX ? "微信提现" : "支付宝提现") +
                                     labelSuffix_);
  alertRoot().cashout().showVuskCashoutAlert(*cashout);
}

}  // namespace sg
