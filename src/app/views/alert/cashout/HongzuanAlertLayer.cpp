/*
 * Shows the cash-out tiers and takes a chosen one as far as the wallet dialog. The free helpers
 * read the shared user and cash-out models, while the layer keeps only the selected tier, the
 * latest reply code of each tier and the pending wallet dialog. The view is first built from what
 * the models hold; fresh data are asked for once the entering transition is over, and their
 * arrival runs reloadView again. A pay button goes through the checks in cashOut and then hands
 * the tier to walletDialog_, which needs the kResponseVuskCashInfo replies passed on to it.
 */
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/invite/ShareManager.h"
#include "app/models/red/CashoutRequirements.h"
#include "app/models/red/RedManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/text/NumberText.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/cashout/WalletDialogOpener.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Widget.h"

namespace sg {
namespace {

// The ids also name the layout's nodes, nodeCwd1 and so on, and initLayout uses each node at once,
// so a tier added here needs its node there.
constexpr std::array kTiers{1, 2, 3, 4, 5, 6, kOnceOptId};
/// Takes the place of the one-time tier once that has been used.
constexpr int kFirstTier = 1;
// A reply code after which cashOut turns the tier away even if the local check allows it.
constexpr int kRequirementsNotMet = 715;
/// In fen.
constexpr int64_t kMostWithoutAttestation = 100;

UserManager& user() {
  return gMgr->getUserManager();
}

Cashout& cashout() {
  return gMgr->getRedManager().cashout();
}

// Tier 1 and the one-time tier exclude each other: with onceOpt at 1 the one-time tier is out,
// otherwise tier 1 is. A true result also means that findOption has the tier, which callers rely
// on when they dereference it.
bool isOnOffer(int tier) {
  const bool isOnceUsed = user().getUserData().onceOpt == 1;
  return cashout().findOption(tier) && tier != (isOnceUsed ? kOnceOptId : kFirstTier);
}

/// The one-time tier while it lasts, also where the table has none, and then the highest that the balance
/// covers.
int defaultTier() {
  if (user().getUserData().onceOpt != 1) return kOnceOptId;

  int highest = kFirstTier;
  // The last covered tier in the order of kTiers wins, so amounts are expected to rise with the
  // ids. Say tiers 1 to 3 cost 100, 300 and 1000 fen: a balance of 500 gives tier 2, and a balance
  // of 50 leaves tier 1, though it is not covered.
  for (const int tier : kTiers) {
    const CashoutOption* option = cashout().findOption(tier);
    if (tier != kOnceOptId && option && option->amount <= user().getUserAmount()) highest = tier;
  }
  return highest;
}

// Reads the live figures on each call, so the text shown by select and the decision in cashOut
// follow the state of that moment.
CashoutVerdict check(const CashoutOption& option) {
  return checkCashout(option, user().getUserData(), gMgr->getAdManager().road().getAdTotal(),
                      [](int level) { return gMgr->getShareManager().getMatchTotalData(level); });
}

void showPayoutNotice() {
  gXKSTMgr->stLEHongzuanAlertClicked("栗果报提现说明");
  alertRoot().addAlertLayer({.titleImg = "alert_title_wxts.png",
                             .msg = user().wallet().getVuskDescInfo(),
                             .rightBtnIcon = "btn_word_qd.png",
                             .needCloseBtn = true,
                             .enableBack = true});
}

void showHistory() {
  gXKSTMgr->stLEHongzuanAlertClicked("提现记录");
  alertRoot().cashout().showTXHisAlert();
}

/// The cash-out screen: the balance, the tiers, and what the chosen one still asks of the player.
class HongzuanAlertLayer : public AlertLayerBase {
 public:
  HongzuanAlertLayer()
      : AlertLayerBase({.layout = "ccs/app/alert/layer_hongzuan_alert", .id = AlertId::kHongzuan}) {}

  /// Unlike the close button, it does not go on to the next start-up popup.
  bool backKeyOnClicked() override {
    hide();
    return true;
  }

 private:
  void initLayout() override {
    for (const int tier : kTiers)
      tierNode(tier)->view<Widget>("btnRmb")->setClickHandler([this, tier] { select(tier); });
    onClick("btnWechat", [this] { cashOut(VuskWay::kVuskAuthWX); });
    onClick("btnAlipay", [this] { cashOut(VuskWay::kVuskAuthZFB); });
    onClick("btnTXHis", showHistory);
    onClick("btnWxHelp", showPayoutNotice);
    reloadView();
  }

  void initEventListener() override {
    regMsg(kResponseRedPacketPullData, &HongzuanAlertLayer::reloadView);
    regMsg(kResponseVuskCashInfo, [this](const Reply<>& reply) { walletDialog_.didAskPlatform(reply); });
    // The withdrawal is sent from a dialog above this screen, so its outcome reaches the screen
    // only as a message.
    for (const auto event : {kResponseWxCashout, kResponseAliCashout, kResponseVuskCashout}) {
      regMsg(event, &HongzuanAlertLayer::handleCashout);
    }
  }

  void onEnterTransitionFinish() override {
    AlertLayerBase::onEnterTransitionFinish();
    cashout().requestRedPacketPullData();
  }

  Node* tierNode(int tier) { return view(fmt::format("nodeCwd{}", tier)); }

  void reloadView() {
    setText("labRmbTotal", getCurrencyStr(user().getUserAmount()));
    for (const int tier : kTiers) showTier(tier);
    // On a new device the server may report that the chosen one-time tier is gone.
    select(isOnOffer(selected_) ? selected_ : defaultTier());
  }

  // A tier missing from the table is hidden, and its texts are left alone.
  void showTier(int tier) {
    Node* node = tierNode(tier);
    node->setVisible(isOnOffer(tier));
    if (const CashoutOption* option = cashout().findOption(tier)) {
      node->view<Label>("labRmb")->setString(getYuanStr(option->amount) + "元");
      node->view("imgMask")->setVisible(option->isUsedUp());
    }
  }

  // The tier may be one that is not on offer, since defaultTier can name a one-time tier that the
  // table lacks. The option is then not looked up, and the condition and its heading stay empty
  // and hidden.
  void select(int tier) {
    selected_ = tier;
    view("imgSelected")->setPosition(tierNode(tier)->getPosition());

    const std::string text = isOnOffer(tier) ? check(*cashout().findOption(tier)).text : "";
    setText("labCondition", text);
    view("labYaoqiu")->setVisible(!text.empty());
  }

  // The first check that fails shows its toast and ends the attempt, so a used-up tier is reported
  // before a short balance, and that before unmet requirements.
  void cashOut(VuskWay way) {
    if (!isOnOffer(selected_)) return;

    const CashoutOption& option = *cashout().findOption(selected_);
    if (option.isUsedUp()) return app->addToast("当前档次提现次数已经用完");
    if (user().getUserAmount() < option.amount) return app->addToast("金额不足，该档位不能提现");
    // A tier without a reply so far gets an entry of 0 here, which does not match the refusal
    // code.
    if (lastCodes_[selected_] == kRequirementsNotMet || !check(option).isAllowed) {
      return app->addToast("当前提现要求未达成");
    }
    // The limit itself still passes: 100 fen goes on to the wallet, while 101 fen needs the ID
    // card first.
    if (option.amount > kMostWithoutAttestation && !user().getPlayerIDCard()) {
      app->addToast("需先完成实名认证后，才能提现");
      alertRoot().account().showAttestAlert();
      return;
    }
    walletDialog_.open({.optId = option.optId, .amount = option.amount, .way = way});
  }

  void handleCashout(const CashoutReply& reply) {
    // Only a reply that names its tier, a refusal too, tells how that tier fared.
    if (reply.named && std::ranges::find(kTiers, reply.named->optId) != kTiers.end())
      lastCodes_[reply.named->optId] = reply.code;
    if (!reply.ok()) return;
    // Set before the reload, because reloadView keeps a selection that is still on offer.
    selected_ = defaultTier();
    reloadView();
  }

  /// No tier has the id 0.
  int selected_ = 0;
  /// How each tier's latest cash-out ended.
  std::map<int, int> lastCodes_;
  WalletDialogOpener walletDialog_;
};

}  // namespace

AlertLayerBase* CashoutPopups::showHongzuanAlert() {
  return root_.open<HongzuanAlertLayer>();
}

}  // namespace sg
