#include <optional>
#include <string>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/Offer.h"
#include "app/utils/text/Characters.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/cashout/DirectCashout.h"
#include "engine/base/Strings.h"
#include "engine/widgets/EditBox.h"

namespace sg {
namespace {

std::optional<std::string> findPayeeFault(const AlipayData& payee) {
  if (payee.account.empty()) return "支付宝账号不能为空";
  if (payee.name.empty()) return "姓名不能为空";
  if (!checkChinessWord(payee.name)) return "姓名必须是汉字";
  return std::nullopt;
}

/// Takes the Alipay account and its holder's name, and withdraws the amount to it. Once an account has been
/// paid it is the only one, and the form shows it locked.
class AliCashoutAlertLayer : public AlertLayerBase {
 public:
  explicit AliCashoutAlertLayer(const DirectCashout& cashout)
      : AlertLayerBase({.layout = "ccs/app/alert/layer_ali_cashout_alert"}), cashout_(cashout) {}

 private:
  void initLayout() override {
    setText("labRmb", "红包金额 : " + getCurrencyStr(cashout_.amount));
    const auto& bound = gMgr->getUserManager().getAlipayData();
    const bool isBound = bound && !bound->account.empty() && !bound->name.empty();
    for (EditBox* box : {account(), name()}) {
      box->setEnabled(!isBound);
      box->setCallback([this](EditEvent event) {
        if (event == EditEvent::kChanged) setText("labNotice", "");
      });
    }
    if (isBound) {
      account()->setText(bound->account);
      name()->setText(bound->name);
    }
    setText("labNotice", isBound ? "您的提现支付宝账户已经绑定，无需输入"
                                 : "提现成功后，将绑定该支付宝为您的唯一提现账户");
    onClick("btnCommit", [this] { commit(); });
  }

  EditBox* account() { return view<EditBox>("editAccount"); }
  EditBox* name() { return view<EditBox>("editName"); }

  /// The button stays on while the request is out; the model sends one withdrawal at a time. A refusal leaves
  /// the form as it was, to be put right and sent again.
  void commit() {
    const AlipayData payee{.account = std::string(trim(account()->getText())),
                           .name = std::string(trim(name()->getText()))};
    if (const auto fault = findPayeeFault(payee)) return setText("labNotice", *fault);

    gXKSTMgr->stLEAliCashoutAlertClicked("提交");
    Cashout& model = gMgr->getRedManager().cashout();
    const auto send = [&] {
      return cashout_.optId == kWdActivityOptId ? model.requestActivityAliCashout(payee)
                                                : model.requestAliCashout(payee, cashout_.optId);
    };
    offer_.request(send, kResponseAliCashout, [this](const CashoutReply&) {
      alertRoot().cashout().showAliCashoutRetAlert();
      hide();
    });
  }

  DirectCashout cashout_;
  Offer offer_{*this};
};

}  // namespace

AlertLayerBase* CashoutPopups::showAliCashoutAlert(const DirectCashout& cashout) {
  return root_.push<AliCashoutAlertLayer>(cashout);
}

}  // namespace sg
