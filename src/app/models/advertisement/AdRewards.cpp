/*
 * Turns a watched video into its payment by switching on the position and taking from the award
 * just the fields that the position needs. Some payments are made here on the spot, and others are
 * handed to a manager whose request gives the result. The helpers above the switch hold the
 * payments that take more than one call, including the task and view counts that go with them.
 */
#include "app/models/advertisement/AdRewards.h"

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/market/ShopManager.h"
#include "app/models/red/RedManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/TrainManager.h"
#include "app/models/user/UserManager.h"

namespace sg {
namespace {

void countTask(TaskId task) {
  gMgr->getTaskManager().increaseDailyTaskData(task);
}

// Feeds the count that AdPositions subtracts from the daily limit, so a payer that skips this
// leaves the position's remaining count as it was.
void countView(PositionId position) {
  gMgr->getAdManager().positions().addCompletedCountById(position);
}

bool payFreeGuns(PositionId position, const AdAward& award) {
  countTask(TaskId::kFreeGun);
  gMgr->getGameManager().freeGuns().gotFreeGun(award.level, award.count);
  countView(position);
  sendMsg(kEventGotFreeEggs);
  return true;
}

// Turns the gun into the one it was offered, in place, so everyone who shares the pointer sees the
// change.
bool evolve(const GunPtr& gun) {
  // Comparing pointers, not just ids, also turns down a different gun that now stands under the
  // same id.
  Board& board = gMgr->getGameManager().board();
  // Automatic merging may have used the gun up while the video played.
  if (!gun || !gun->superLevel || board.getGunDataById(gun->id) != gun) return false;

  countTask(TaskId::kSuperGun);
  // The offer's fields are read before clearSuperOffer, and the board is told after the level has
  // changed. A missing picture or type keeps the gun's present one.
  gun->level = *gun->superLevel;
  gun->picId = gun->superPicId.value_or(gun->picId);
  gun->type = gun->superType.value_or(gun->type);
  gun->clearSuperOffer();
  board.resetGunDataDict(gun);
  board.setGunGotFlag(gun);
  sendMsg(kEventSuperLvup, gun);
  return true;
}

void payGold(PositionId position, const RewardItem& gold) {
  countView(position);
  gMgr->getUserManager().addGold(gold.count, true);
}

// Adds the gold before the event, because listeners take the items as already paid.
bool payAndShowGold(PositionId position, const RewardItem& gold) {
  payGold(position, gold);
  sendMsg(kEventGetItemAward, {gold});
  return true;
}

// Anything but diamonds takes the gold path, where the payment reads the item's count and not its
// id. Diamonds go through a request, so the view is counted here, as payGold would have done it.
bool paySuddenEvent(const RewardItem& item) {
  countTask(TaskId::kTufaRw);
  if (item.id != ItemId::kDiamond) return payAndShowGold(kAdPosLiaoshi, item);
  countView(kAdPosLiaoshi);
  return gMgr->getUserManager().requestChangeDiamond(kAdPosLiaoshi, static_cast<int64_t>(item.count),
                                                     {.item = item});
}

}  // namespace

bool payAdAward(PositionId position, const AdAward& award) {
  switch (position) {
    // The board.
    case kAdPosEggStore:
    // Both positions pay alike, but each view is counted under its own position.
    case kAdPosFreeGuns: return payFreeGuns(position, award);
    case kAdPosSuperLvup: return evolve(award.gun);
    // Unlike kAdPosRelieve, this adds the gold without sending kEventGetItemAward.
    case kAdPosOffline: payGold(position, award.item); return true;
    case kAdPosRelieve: return payAndShowGold(position, award.item);
    case kAdPosLiaoshi: return paySuddenEvent(award.item);
    case kAdPosOnlineReward: return gMgr->getAdManager().onlineReward().requestAirBoxReward();
    case kAdPosAutoMerge: gMgr->getAdManager().autoMerge().startAutoMerge(); return true;
    case kAdPosTrain: gMgr->getTrainManager().upgradeRandomTrain(award.trainId); return true;
    case kAdPosSpeedUp: gMgr->getSpeedCtrlManager().startAttachSpeedAction(); return true;
    case kAdRdDpBox: return gMgr->getGameManager().redBoxes().requestRecRdDpBoxRw(award.gun);

    // Red packets.
    case kAdPosNewGunAmount: return gMgr->getRedManager().rewards().requestRecLevelReward(award.level);
    case kAdRegisterRD: return gMgr->getRedManager().rewards().requestRegisterRw();
    case kAdStagePass: return gMgr->getRedManager().rewards().requestRecStageReward(award.stageId);
    case kAdRdBox: return gMgr->getRedManager().box().requestRecRdBoxRw();
    case kAdRdDraw: return gMgr->getRedManager().wheel().requestRecRdDrawRw();
    case kAdPosMoreaw: return gMgr->getRedManager().cornucopia().requestRecRdCornucopiaRw();

    // The market.
    case kAdPosDiamondStore1: gMgr->getShopManager().requestDiamondBoxAward(); return true;
    case kAdPosDiamondStore2: gMgr->getShopManager().requestDiamondUpgradeAward(); return true;
    case kAdPosGoldExg1: gMgr->getShopManager().requestGoldExchangeAward(); return true;

    // Tasks and sign-in.
    case kAdPosOnlineTaskAward: return gMgr->getTaskManager().requestRcOnlineTaskReward(award.taskId);
    case kAdPosSignAct: return gMgr->getSignManager().requestRecSignActReward(award.total);
    case kAdPosSignDraw: return gMgr->getSignManager().requestGetSignDrawAward();

    // A position without a case pays nothing, and VideoRoad then reports the close with isPaid
    // false.
    default: return false;
  }
}

}  // namespace sg
