/*
 * Turns a wish for a gun into a seated gun, paid by gold, by diamonds or with a waiting free one.
 * The gold and free paths first get a gun from the board, then settle the cost, and then share one
 * final step that seats it and refreshes the screen. Diamonds take a detour: the server is asked,
 * and its reply leads into the free path. Too little gold leads to a video offer or the market.
 */
#include "app/views/home/HomePurchases.h"

#include <algorithm>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/ToastRootLayer.h"
#include "app/views/alert/market/MarketPopups.h"
#include "app/views/alert/offers/OfferPopups.h"
#include "app/views/alert/reward/RewardPopups.h"
#include "app/views/home/HomeBuyButton.h"
#include "app/views/home/HomeMainLayer.h"
#include "app/views/home/board/HomeGrid.h"

namespace sg {
namespace {

/// The relief video pays for so many guns, so many levels below the top.
constexpr int kReliefGuns = 2;
// A top level of 12 gives level 7. With a top level of 3 the result would be -2, which the caller
// raises to 1.
constexpr int kReliefLevelsBelowTop = 5;

/// Null, with a toast, when no seat is free.
GunPtr placeGun(int level) {
  GunPtr gun = gMgr->getGameManager().board().getGun(level);
  if (!gun) toastRoot().addToastByConfigId(ToastId::kRestFull);
  return gun;
}

}  // namespace

HomePurchases::HomePurchases(HomeMainLayer& screen)
    : HomePart(screen), relief_(screen, {.controls = {"btn_buy"}}) {}

void HomePurchases::initEventListener() {
  regMsg(kResponseChangeDiamond, &HomePurchases::handleResponseChangeDiamond);
}

void HomePurchases::buyFromButton(int level) {
  // Waiting free guns are used up before gold is spent.
  if (gMgr->getGameManager().freeGuns().getFreeGunCount(level) == 0) {
    buyGunByGold(level, Origin::kBuyButton);
  } else if (receiveFreeGun(level, Origin::kBuyButton)) {
    toastRoot().addToast("恭喜，免费获得枪支！");
  }
}

void HomePurchases::buyGunByGold(int level, Origin origin) {
  Prices& prices = gMgr->getGameManager().prices();
  // Checked before a gun is placed, so that a player without the gold doesn't take a seat.
  if (!prices.isCanBuyByGold(level)) return offerRelief();
  const GunPtr gun = placeGun(level);
  if (!gun) return;
  // Charged after the gun has its place, so a full board costs nothing.
  prices.buyGunByGold(level, origin == Origin::kBuyButton);
  receiveGun(gun, origin);
}

void HomePurchases::offerRelief() {
  // When the video may not be shown, the player gets a toast and the market instead.
  if (!gMgr->getAdManager().positions().checkAdAllowShowByPositionId(kAdPosRelieve)) {
    toastRoot().addToast("金币不足");
    alertRoot().market().showNewMarketLayer();
    return;
  }
  GameManager& game = gMgr->getGameManager();
  const int level = std::max(1, game.board().getTopGunLevel() - kReliefLevelsBelowTop);
  // The reward follows the price at that level: at 300 gold each, two guns make 600.
  const RewardItem gold{.id = ItemId::kGold, .count = kReliefGuns * game.prices().getGoldPrice(level).price};
  relief_.watchVideo({kAdPosRelieve, {.item = gold}});
}

void HomePurchases::buyGunByDiamond(int level) {
  GameManager& game = gMgr->getGameManager();
  // Looked at before the request, so no diamonds are asked for while the board is full.
  if (!game.board().isCanGetGun()) return toastRoot().addToastByConfigId(ToastId::kRestFull);
  if (!game.prices().isCanBuyByDiamond(level)) return toastRoot().addToast("钻石不足");
  // The cost goes out as a negative change: a price of 20 is sent as -20. The level travels along
  // and is read from the reply.
  gMgr->getUserManager().requestChangeDiamond(kDiamondBuyEgg, -game.prices().getDiamondPrice(level),
                                              {.level = level});
}

/// The gun that was paid for waits as a free one, and stays so if the board has filled up meanwhile.
void HomePurchases::handleResponseChangeDiamond(const DiamondChange& change) {
  // Other diamond changes arrive by the same message, so the purpose and the level are checked
  // along with success.
  if (change.ok() && change.positionId == kDiamondBuyEgg && change.updData.level) {
    receiveFreeGun(*change.updData.level);
    // A seated gun has refreshed the button already; this covers the full board, where the gun
    // stays among the free ones and the button has to count it.
    screen_.buyButton().reloadPrice();
  }
}

bool HomePurchases::receiveFreeGun(int level, Origin origin) {
  const GunPtr gun = placeGun(level);
  if (!gun) return false;
  // Taken off the count once the gun has its place; on a full board the free gun is kept.
  gMgr->getGameManager().freeGuns().useFreeEgg(level);
  receiveGun(gun, origin);
  return true;
}

void HomePurchases::receiveGun(const GunPtr& gun, Origin origin) {
  screen_.grid().seatGun(gun);
  screen_.reloadScore();
  screen_.reloadSpeed();
  GameManager& game = gMgr->getGameManager();
  // The gun may have filled the last seat, and then airdrops have nowhere to land.
  if (!game.board().isCanGetGun()) game.airdrops().stopLandEggHandle();

  // A shop purchase ends with the reward popup, so the free-gun offer below doesn't open on top of
  // it.
  if (origin == Origin::kShop) {
    alertRoot().rewards().showGainAwardAlert({RewardItem{.count = 1, .level = gun->level}});
    return;
  }
  // Read after reloadSpeed, which may have changed the button's offer; the level can therefore
  // differ from that of the gun just received.
  const int level = screen_.buyButton().getGunLevel();
  if (const int count = gMgr->getAdManager().chances().checkForFreeGun(level); count > 0) {
    alertRoot().offers().showFreeGunsAlert(level, count);
  }
}

}  // namespace sg
