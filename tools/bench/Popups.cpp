/*
 * Builds the list of popups that the benchmark opens, each as a name and a function that shows it
 * and returns its layer, or null when it did not open. The helpers above the list fetch what some
 * popups need from the running game: a gun from the board, the gun configs, the home layer or a
 * letter. They are called inside the functions, so they see the game as it is when the popup
 * opens, while the fixed rewards and texts are built once and copied in. The list's order is the
 * order of opening, and some entries rely on it.
 */
#include "Popups.h"

#include <memory>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/Income.h"
#include "app/models/mail/MailManager.h"
#include "app/utils/bridge/AdRequests.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/advertisement/AdPopups.h"
#include "app/views/alert/account/AccountPopups.h"
#include "app/views/alert/boosts/BoostPopups.h"
#include "app/views/alert/cashout/CashoutPopups.h"
#include "app/views/alert/cashout/DirectCashout.h"
#include "app/views/alert/cashout/VuskCashout.h"
#include "app/views/alert/exchange/ExchangePopups.h"
#include "app/views/alert/fight/FightPopups.h"
#include "app/views/alert/fragment/FragmentPopups.h"
#include "app/views/alert/guns/GunPopups.h"
#include "app/views/alert/help/HelpPopups.h"
#include "app/views/alert/invite/InvitePopups.h"
#include "app/views/alert/login/LoginPopups.h"
#include "app/views/alert/mail/MailPopups.h"
#include "app/views/alert/market/MarketPopups.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/red/RedPopups.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "app/views/alert/task/TaskPopups.h"
#include "app/views/alert/wheel/WheelPopups.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/HomePurchases.h"
#include "app/views/public/NoticeAlertLayer.h"
#include "app/views/public/PublicPopups.h"
#include "driver/Screen.h"
#include "launch/models/CustDatas.h"

namespace sg::tools {
namespace {

// Looks the manager up on each call and keeps nothing, so gMgr has to be set by the time a popup
// is shown, not when the list is built.
GameManager& game() {
  return gMgr->getGameManager();
}

/// The best gun on the board, or the one red box.
GunPtr gunOnBoard(bool isRedBox) {
  // Stays null when the board holds no gun of the wanted kind, and null is then what the caller
  // gets.
  GunPtr best;
  for (const GunPtr& gun : game().board().getGunDatas()) {
    // Only a higher level replaces the choice, so among equals the first on the board wins: of
    // levels 3, 7 and 7 it is the first 7.
    if (gun->isRedBox() == isRedBox && (!best || gun->level > best->level)) best = gun;
  }
  return best;
}

/// A copy of the best gun, as a merge that was offered a super evolution leaves it.
GunPtr offeringSuperEvolution() {
  // Copies the data and not just the pointer, so the changes below leave the gun on the board as
  // it is. The board has to hold a gun that is no red box, since the result is dereferenced at
  // once.
  auto gun = std::make_shared<GunData>(*gunOnBoard(false));
  // The offer lies two levels up, so a gun of level 10 is offered 12. The picture moves by the
  // same two steps while the type stays.
  gun->superLevel = gun->level + 2;
  gun->superType = gun->type;
  gun->superPicId = gun->picId + 2;
  return gun;
}

// Keeps the catalogue's order and holds pointers, not copies, so the configs have to outlive the
// popup that is given this list.
std::vector<const GunConfig*> everyGun() {
  std::vector<const GunConfig*> configs;
  for (const GunConfig& config : game().catalog().getGunConfigs()) configs.push_back(&config);
  return configs;
}

HomeMainLayer& home() {
  // The layer is found by its name and then cast. The result is dereferenced without a check, so
  // the home screen has to be running whenever a popup asks for it.
  return *dynamic_cast<HomeMainLayer*>(screen::find("HomeMainLayer"));
}

/// The letter at the top of the mailbox, as the server sent it, once the mailbox has shown its list.
MailPtr newestLetter() {
  const auto mails = gMgr->getMailManager().getMailDatas();
  // Both cases without a letter, no list at all and an empty list, end in null, because front()
  // may not be called on an empty list.
  return mails && !mails->empty() ? mails->front() : nullptr;
}

}  // namespace

// The functions run long after this one has returned, so they capture the rewards, the request and
// the notice by value; a reference to one of these locals would dangle by then.
std::vector<PopupOpening> popupOpenings() {
  // The count is far above what a 64-bit integer can hold, about 1.8e19 at most, so the popups
  // that show this reward have a very large number to write.
  const RewardItem gold{.id = ItemId::kGold, .count = 1.5e21};
  const RewardItem diamonds{.id = ItemId::kDiamond, .count = 30};
  const RewardItem amount{.id = ItemId::kAmount, .count = 88};
  // Shared by the two advertisement entries, each of which keeps its own copy.
  const VideoRequest video{.positionId = 1};
  // Two lines of text with a space of 20 between them, and a button title of its own, so the popup
  // has several pieces of content to lay out.
  NoticeData notice{.content = {NoticeText{.text = "新版本上线，欢迎体验！"}, NoticeSpace{.space = 20},
                                NoticeText{.text = "更多活动敬请期待。"}},
                    .btnTitle = "知道了"};
  // The names end up in the benchmark's name, as in popup/exit, and in the report, so they have to
  // tell the entries apart. A new entry belongs above the network error, and one that needs data
  // which another popup fetches belongs below that popup.
  return {
      {"message", [] { return alertRoot().addAlertLayer({.msg = "您有一条消息"}); }},
      {"exit", [] { return alertRoot().showExit(); }},
      {"save info", [] { return alertRoot().showSaveInfo(); }},
      {"notice", [notice] { return alertRoot().general().showNotice(notice); }},
      {"award",
       [gold, diamonds] {
         // Two different rewards, so the popup has more than one item to show.
         return alertRoot().rewards().showGainAwardAlert({gold, diamonds});
       }},
      {"amount", [amount] { return alertRoot().rewards().showGotAmountAlert({amount}); }},
      {"offline score",
       [] {
         // Fixed values, so the popup shows the same content in each run, however the game before
         // it went.
         return alertRoot().boosts().showOfflineScoreAlert(
             {.time = 7200, .score = 3.4e21, .detail = {{58, 58, 2.1e21}}});
       }},
      {"speed-up", [] { return alertRoot().boosts().showGameSpeedUpAlert(); }},
      {"train", [] { return alertRoot().boosts().showTrainAlert(); }},
      {"super evolution", [] { return alertRoot().offers().showSuperUpAlert(offeringSuperEvolution()); }},
      {"new gun", [] { return alertRoot().guns().showGotNewGunAlert(gunOnBoard(false)); }},
      {"auto merge", [] { return alertRoot().boosts().showAutoMergeAlert(); }},
      {"online reward", [] { return alertRoot().offers().showOnlineReward(); }},
      {"free guns", [] { return alertRoot().offers().showFreeGunsAlert(40, 2); }},
      {"sudden event", [] { return alertRoot().offers().showLiaoshiAlert(); }},
      {"fight result", [gold] { return alertRoot().fight().showFightResultAlert(true, {gold}, 1, 283); }},
      {"shop, 100 rows", [] { return alertRoot().guns().showShopAlert(home().purchases()); }},
      {"book", [] { return alertRoot().guns().showTujianAlert(); }},
      {"gun details", [] { return alertRoot().guns().showGunDetailAlert(everyGun(), 58); }},
      {"gun info",
       [] {
         // The pointer is held in a local, so the gun stays alive while the popup is being built
         // from it, even if the board should let go of it.
         const GunPtr gun = gunOnBoard(false);
         return alertRoot().guns().showGunInfo(*gun, {200, 300, 150, 150});
       }},
      {"help", [] { return alertRoot().help().showHelpAlert(); }},
      {"own advertisement", [video] { return alertRoot().ads().showSelfAdAlertLayer(video, {.time = 5}); }},
      {"advertisement", [video] { return alertRoot().ads().showAdAlertLayer(video); }},
      {"register packet", [] { return alertRoot().red().showRegisterHongzuanAlert(); }},
      {"new top gun packet", [] { return alertRoot().red().showNewPetHongzuanAlert(59); }},
      {"stage packet", [] { return alertRoot().red().showStageAmountAlert(283); }},
      {"red box", [] { return alertRoot().red().showHongzuanDPBoxAlert(gunOnBoard(true)); }},
      {"packet box", [] { return alertRoot().red().showHongzuanBoxAlert(); }},
      {"cash-out", [] { return alertRoot().cashout().showHongzuanAlert(); }},
      {"cash-out rules", [] { return alertRoot().red().showHongzuanRuleAlert(); }},
      {"cash-out order",
       [] { return alertRoot().cashout().showVuskCashoutAlert({.optId = 1, .amount = 30}); }},
      {"cash-out to WeChat",
       [] { return alertRoot().cashout().showWxCashoutAlert({.optId = 1, .amount = 30}); }},
      {"cash-out to WeChat, help", [] { return alertRoot().cashout().showWxCashoutHelpAlert(); }},
      {"cash-out to Alipay",
       [] { return alertRoot().cashout().showAliCashoutAlert({.optId = 1, .amount = 30}); }},
      {"cash-out to Alipay, done", [] { return alertRoot().cashout().showAliCashoutRetAlert(); }},
      {"cash-out history", [] { return alertRoot().cashout().showTXHisAlert(); }},
      {"no-threshold packet", [] { return alertRoot().cashout().showHongzuanWumkexAlert(); }},
      {"more awards", [] { return alertRoot().red().showMoreAwordBoxAlert(); }},
      {"packet investment", [] { return alertRoot().red().showHongzuanInvestAlert(); }},
      {"packet prizes", [amount] { return alertRoot().red().showHongzuanLHBoxAlert({amount}); }},
      {"rich packet", [] { return alertRoot().red().showHongzuanRichAlert(); }},
      {"plunder count", [] { return alertRoot().fight().showAddPlunderCountAlert(); }},
      {"market", [] { return alertRoot().market().showNewMarketLayer(); }},
      {"market award", [diamonds] { return alertRoot().market().showNewMarketAwardItem({diamonds}); }},
      {"gold exchange", [] { return alertRoot().exchange().showGoldExchangeAlert(); }},
      {"gold short", [] { return alertRoot().exchange().showGoldNotenough(); }},
      {"tasks", [] { return alertRoot().tasks().showTaskAlert(); }},
      {"sign-in", [] { return alertRoot().wheel().showSignAlertLayer(); }},
      {"lucky wheel", [] { return alertRoot().wheel().showHongzuanDrawAlert(); }},
      {"invitation", [] { return alertRoot().invite().showShareAlert(); }},
      {"free phone", [] { return alertRoot().fragment().showFreeMobilePhoneAlert(); }},
      {"free phone help", [] { return alertRoot().fragment().showFreePhonePhoneHelpAlert(); }},
      {"mail", [] { return alertRoot().mail().showMailAlert(); }},
      {"mail detail",
       [] {
         // Relies on the entry "mail" standing before this one, because the letters are there once
         // the mailbox has shown its list.
         const MailPtr letter = newestLetter();
         // Without a letter there is nothing to open. The null makes the benchmark name this popup
         // among those that did not open, where a missing letter would otherwise stop the run.
         return letter ? alertRoot().mail().showMailDetail(letter) : nullptr;
       }},
      {"attestation", [] { return alertRoot().account().showAttestAlert(); }},
      {"profile", [] { return alertRoot().account().showProfileAlert(); }},
      {"settings", [] { return alertRoot().account().showSettingAlert(); }},
      {"feedback", [] { return alertRoot().account().showFeedbackAlert(); }},
      {"network error", [] { return alertRoot().showNetworkError("measured"); }},
      {"login help", [] { return alertRoot().login().showLoginHelpAlertLayer(); }},
  };
}

}  // namespace sg::tools
