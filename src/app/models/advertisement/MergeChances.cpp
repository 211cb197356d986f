#include "app/models/advertisement/MergeChances.h"

#include <algorithm>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdPositions.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/TrainManager.h"
#include "app/utils/RandomDraws.h"
#include "app/utils/UserDefaults.h"
#include "engine/base/Random.h"

namespace sg {
namespace {

// Rates are in ten-thousandths.
constexpr StoreKey<int> kSuperLvupRate{"kSuperLvupRate"};
constexpr StoreKey<int> kFreeEggsRate{"kFreeEggsRate"};
constexpr int kCertain = 10000;
constexpr int kRateStep = 2;

constexpr StoreKey<int> kEggsBuyCount{"kEggsBuyCount"};
constexpr int kPurchasesPerFreeGun = 100;
constexpr int kLuckyGunCount = 4;
constexpr int kHighestFreeLevel = 90;

/// Each roll draws at 2 more than the stored rate, plus the training's bonus, which is never stored. The
/// caller stores the rate back: from 0 again once a hit has been paid, else the one drawn at.
struct Roll {
  bool isHit = false;
  int rate = 0;
};

Roll roll(StoreKey<int> storedRate, TrainId training) {
  const int rate = getValue(storedRate) + kRateStep;
  const double bonus = gMgr->getTrainManager().getTrainBuffData(training);
  return {.isHit = static_cast<double>(gRandom->integer(1, kCertain)) < rate + bonus, .rate = rate};
}

int drawLevelsGained(int level) {
  const double percentOfOne = level <= 20 ? 85 : 70;
  return RandomWithPro(percentOfOne) ? 1 : 2;
}

}  // namespace

bool MergeChances::checkForSuperLvup(GunData& gun) {
  GameManager& game = gMgr->getGameManager();
  const int topLevel = game.board().getTopGunLevel();
  const PositionData* row = positions_.getPositionData(kAdPosSuperLvup);
  if (!row || !row->level || topLevel < *row->level) return false;

  // The top level is reached only by merging.
  const int highestTarget = topLevel - 1;
  if (gun.level >= highestTarget) return false;
  const Roll chance = roll(kSuperLvupRate, TrainId::kSuperPer);
  if (!chance.isHit) {
    setValue(kSuperLvupRate, chance.rate);
    return false;
  }

  const int target = std::min(gun.level + drawLevelsGained(gun.level), highestTarget);
  const GunConfig* config = game.catalog().getGunConfig(target);
  // A hit that has no gun to offer is no hit, and the chance built up so far stays.
  if (!config) {
    setValue(kSuperLvupRate, chance.rate);
    return false;
  }
  setValue(kSuperLvupRate, 0);
  gun.superLevel = target;
  gun.superType = config->type;
  gun.superPicId = game.catalog().getGunPicId(target);
  return true;
}

void MergeChances::addEggsBuyCount() {
  setValue(kEggsBuyCount, getValue(kEggsBuyCount) + 1);
}

int MergeChances::checkForFreeGun(int level) {
  if (!positions_.checkAdAllowShowByPositionId(kAdPosFreeGuns) || level > kHighestFreeLevel) return 0;

  const Roll chance = roll(kFreeEggsRate, TrainId::kFreePer);
  setValue(kFreeEggsRate, chance.isHit ? 0 : chance.rate);
  const bool isLucky = chance.isHit;
  if (!isLucky && getValue(kEggsBuyCount) < kPurchasesPerFreeGun) return 0;
  setValue(kEggsBuyCount, 0);
  return isLucky ? kLuckyGunCount : 1;
}

}  // namespace sg
