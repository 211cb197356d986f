#include "Popups.h"

#include <memory>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/Income.h"
#include "app/models/mail/MailManager.h"
#include "app/utils/bridge/AdRequests.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/cashout/DirectCashout.h"
#include "app/views/alert/cashout/VuskCashout.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomePurchases.h"
#include "app/views/public/NoticeAlertLayer.h"
#include "driver/Screen.h"
#include "launch/models/CustDatas.h"

namespace sg::tools {
namespace {

GameManager& game() {
  return gMgr->getGameManager();
}

/// The best gun on the board, or the one red box.
GunPtr gunOnBoard(bool isRedBox) {
  GunPtr best;
  for (const GunPtr& gun : game().board().getGunDatas()) {
    if (gun->isRedBox() == isRedBox && (!best || gun->level > best->level)) best = gun;
  }
  return best;
}

/// A copy of the best gun, as a merge that was offered a super evolution leaves it.
GunPtr offeringSuperEvolution() {
  auto gun = std::make_shared<GunData>(*gunOnBoard(false));
  gun->superLevel = gun->level + 2;
  gun->superType = gun->type;
  gun->superPicId = gun->picId + 2;
  return gun;
}

std::vector<const GunConfig*> everyGun() {
  std::vector<const GunConfig*> configs;
  for (const GunConfig& config : game().catalog().getGunConfigs()) configs.push_back(&config);
  return configs;
}

HomeMainLayer& home() {
  return *dynamic_cast<HomeMainLayer*>(screen::find("HomeMainLayer"));
}

/// The letter at the top of the mailbox, as the server sent it, once the mailbox has shown its list.
MailPtr newestLetter() {
  const auto mails = gMgr->getMailManager().getMailDatas();
  return mails && !mails->empty() ? mails->front() : nullptr;
}

}  // namespace

std::vector<PopupOpening> popupOpenings() {
  const RewardItem gold{.id = ItemId::kGold, .count = 1.5e21};
  const RewardItem diamonds{.id = ItemId::kDiamond, .count = 30};
  const RewardItem amount{.id = ItemId::kAmount, .count = 88};
  const VideoRequest video{.positionId = 1};
  NoticeData notice{.content = {NoticeText{.text = "新版本上线，欢迎体验！"}, NoticeSpace{.space = 20},
                                NoticeText{.text = "更多活动敬请期待。"}},
                    .btnTitle = "知道了"};
  return {
      {"message", [] { return alertRoot().addAlertLayer({.msg = "您有一条消息"}); }},
      {"exit", [] { return alertRoot().showExit(); }},
      {"save info", [] { return alertRoot().showSaveInfo(); }},
      {"notice", [notice] { return alertRoot().showNotice(notice); }},
      {"award",
       [gold, diamonds] {
         return alertRoot().showGainAwardAlert({gold, diamonds});
       }},
      {"amount", [amount] { return alertRoot().showGotAmountAlert({amount}); }},
      {"offline score",
       [] {
         return alertRoot().showOfflineScoreAlert(
             {.time = 7200, .score = 3.4e21, .detail = {{58, 58, 2.1e21}}});
       }},
      {"speed-up", [] { return alertRoot().showGameSpeedUpAlert(); }},
      {"train", [] { return alertRoot().showTrainAlert(); }},
      {"super evolution", [] { return alertRoot().showSuperUpAlert(offeringSuperEvolution()); }},
      {"new gun", [] { return alertRoot().showGotNewGunAlert(gunOnBoard(false)); }},
      {"auto merge", [] { return alertRoot().showAutoMergeAlert(); }},
      {"online reward", [] { return alertRoot().showOnlineReward(); }},
      {"free guns", [] { return alertRoot().showFreeGunsAlert(40, 2); }},
      {"sudden event", [] { return alertRoot().showLiaoshiAlert(); }},
      {"fight result", [gold] { return alertRoot().showFightResultAlert(true, {gold}, 1, 283); }},
      {"shop, 100 rows", [] { return alertRoot().showShopAlert(home().purchases()); }},
      {"book", [] { return alertRoot().showTujianAlert(); }},
      {"gun details", [] { return alertRoot().showGunDetailAlert(everyGun(), 58); }},
      {"gun info",
       [] {
         const GunPtr gun = gunOnBoard(false);
         return alertRoot().showGunInfo(*gun, {200, 300, 150, 150});
       }},
      {"help", [] { return alertRoot().showHelpAlert(); }},
      {"own advertisement", [video] { return alertRoot().showSelfAdAlertLayer(video, {.time = 5}); }},
      {"advertisement", [video] { return alertRoot().showAdAlertLayer(video); }},
      {"register packet", [] { return alertRoot().showRegisterHongzuanAlert(); }},
      {"new top gun packet", [] { return alertRoot().showNewPetHongzuanAlert(59); }},
      {"stage packet", [] { return alertRoot().showStageAmountAlert(283); }},
      {"red box", [] { return alertRoot().showHongzuanDPBoxAlert(gunOnBoard(true)); }},
      {"packet box", [] { return alertRoot().showHongzuanBoxAlert(); }},
      {"cash-out", [] { return alertRoot().showHongzuanAlert(); }},
      {"cash-out rules", [] { return alertRoot().showHongzuanRuleAlert(); }},
      {"cash-out order", [] { return alertRoot().showVuskCashoutAlert({.optId = 1, .amount = 30}); }},
      {"cash-out to WeChat", [] { return alertRoot().showWxCashoutAlert({.optId = 1, .amount = 30}); }},
      {"cash-out to WeChat, help", [] { return alertRoot().showWxCashoutHelpAlert(); }},
      {"cash-out to Alipay", [] { return alertRoot().showAliCashoutAlert({.optId = 1, .amount = 30}); }},
      {"cash-out to Alipay, done", [] { return alertRoot().showAliCashoutRetAlert(); }},
      {"cash-out history", [] { return alertRoot().showTXHisAlert(); }},
      {"no-threshold packet", [] { return alertRoot().showHongzuanWumkexAlert(); }},
      {"more awards", [] { return alertRoot().showMoreAwordBoxAlert(); }},
      {"packet investment", [] { return alertRoot().showHongzuanInvestAlert(); }},
      {"packet prizes", [amount] { return alertRoot().showHongzuanLHBoxAlert({amount}); }},
      {"rich packet", [] { return alertRoot().showHongzuanRichAlert(); }},
      {"plunder count", [] { return alertRoot().showAddPlunderCountAlert(); }},
      {"market", [] { return alertRoot().showNewMarketLayer(); }},
      {"market award", [diamonds] { return alertRoot().showNewMarketAwardItem({diamonds}); }},
      {"gold exchange", [] { return alertRoot().showGoldExchangeAlert(); }},
      {"gold short", [] { return alertRoot().showGoldNotenough(); }},
      {"tasks", [] { return alertRoot().showTaskAlert(); }},
      {"sign-in", [] { return alertRoot().showSignAlertLayer(); }},
      {"lucky wheel", [] { return alertRoot().showHongzuanDrawAlert(); }},
      {"invitation", [] { return alertRoot().showShareAlert(); }},
      {"free phone", [] { return alertRoot().showFreeMobilePhoneAlert(); }},
      {"free phone help", [] { return alertRoot().showFreePhonePhoneHelpAlert(); }},
      {"mail", [] { return alertRoot().showMailAlert(); }},
      {"mail detail",
       [] {
         const MailPtr letter = newestLetter();
         return letter ? alertRoot().showMailDetail(letter) : nullptr;
       }},
      {"attestation", [] { return alertRoot().showAttestAlert(); }},
      {"profile", [] { return alertRoot().showProfileAlert(); }},
      {"settings", [] { return alertRoot().showSettingAlert(); }},
      {"feedback", [] { return alertRoot().showFeedbackAlert(); }},
      {"network error", [] { return alertRoot().showNetworkError("measured"); }},
      {"login help", [] { return alertRoot().showLoginHelpAlertLayer(); }},
  };
}

}  // namespace sg::tools
