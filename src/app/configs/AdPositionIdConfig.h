#pragma once

namespace sg {

/// Where a reward comes from. A positive id is the position of a rewarded video, a negative one a reason for
/// spending diamonds.
enum class PositionId {
  kAdPosEggStore = 1,
  kAdPosSuperLvup = 2,
  kAdPosNewGunAmount = 3,
  kAdPosOffline = 4,
  kAdPosDiamondStore1 = 5,
  kAdPosDiamondStore2 = 6,
  kAdPosGoldExg1 = 7,
  kAdPosGoldExg10 = 8,
  kAdPosFreeGuns = 9,
  kAdPosTaskAward = 10,
  kAdPosOnlineTaskAward = 11,
  kAdPosRelieve = 14,
  kAdPosOnlineReward = 15,
  kAdPosLiaoshi = 16,
  kAdPosAutoMerge = 17,
  kAdRegisterRD = 20,
  kAdStagePass = 21,
  kAdRdDpBox = 22,
  kAdPosTrain = 30,
  kAdPosSpeedUp = 31,
  kAdPosSignAct = 41,
  kAdPosSignDraw = 42,
  kAdRdBox = 92,
  kAdRdDraw = 93,
  kAdPosMoreaw = 94,
  kRdFuncWdAmount = 115,
  kDebugAddDiamond = 999,
  kDiamondExgGold = -1,
  kDiamondBuyEgg = -2,
  kDiamondUseSkill = -3,
  kDiamondBuyGold = -4,
  kDiamondAddOfflineRw = -5,
  kDiamondAddFightRw = -6,
  kDiamondBuyTrial = -7,
  kDiamondEndHatch = -8,
  kDiamondTrainAct = -9,
  kDiamondFightSeed = -10,
};
using enum PositionId;

}  // namespace sg
