/*
 * Adds up what the active guns earn per second, raises it by the bonuses and turns time into gold.
 * getProductSpeed saves its result, and calOfflineData pays from that saved figure, not from the
 * board, so the speed must be computed again after guns or bonuses change. The per-gun detail, by
 * contrast, is built from the board as it stands at the call.
 */
#include "app/models/game/Income.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/Board.h"
#include "app/models/game/BoardSaveFile.h"
#include "app/models/game/GameSpeedManager.h"
#include "app/models/game/GunCatalog.h"
#include "app/models/game/Stages.h"
#include "app/models/user/TrainManager.h"
#include "app/models/user/UserManager.h"

namespace sg {
namespace {

constexpr StoreKey<double> kProductSpeed{"kProductSpeed"};

}  // namespace

Income::Income(const GunCatalog& catalog, const Board& board, const Stages& stages, BoardSaveFile& save)
    : catalog_(catalog), board_(board), stages_(stages), save_(save) {}

double Income::getProduceMultip() const {
  // The bonuses add up and do not compound: a speed-up of 200, a stage buff of 0.1 and training of
  // 0.05 give 2.15, so income is 3.15 times the base.
  const GameSpeedManager& speedUp = gMgr->getSpeedCtrlManager();
  const double speedUpBonus = speedUp.boolInAttachSpeedTime() ? speedUp.getCurAttachGoldSpeed() / 100 : 0;
  return speedUpBonus + stages_.getGoldBuff() + gMgr->getTrainManager().getTrainBuffRate(TrainId::kIncPer);
}

double Income::getProductSpeed() {
  double bring = 0;
  for (const GunPtr& gun : board_.getGunDatas()) {
    if (gun->isActive()) bring += catalog_.nearestConfig(gun->level).bring;
  }
  const double speed = bring * (1 + getProduceMultip());
  save_.setValueForKey(kProductSpeed, speed);
  return speed;
}

double Income::getGunGold(const GunData& gun, double seconds) const {
  return std::floor(catalog_.nearestConfig(gun.level).bring * seconds * (1 + getProduceMultip()));
}

OfflineData Income::calOfflineData(int64_t secondsAway, bool pay) {
  // The top gun's row sets both the share that is paid and the longest time that is paid.
  const GunConfig& top = catalog_.nearestConfig(board_.getTopGunLevel());
  const double rate = top.rwPercent / 100 + gMgr->getTrainManager().getTrainBuffRate(TrainId::kOfflinePer);
  const double perSecond = save_.getValueForKey(kProductSpeed) * rate;

  OfflineData data{.time = std::min(secondsAway, top.rwMaxTime)};
  // With a limit of 7200 seconds, a saved speed of 50 and a rate of 0.2, an absence of 10000
  // seconds pays 7200 * 10 = 72000. A zero or negative time leaves the score at 0 and the detail
  // empty.
  if (data.time > 0 && perSecond > 0) {
    const auto time = static_cast<double>(data.time);
    data.score = time * perSecond;
    data.detail = offlineDetail(time * rate);
    // Each call with `pay` adds the gold again, so one absence may have only one such call.
    if (pay) gMgr->getUserManager().addGold(data.score, true);
  }
  if (pay) offlineData_ = data;
  return data;
}

std::vector<OfflineData::Detail> Income::offlineDetail(double paidSeconds) const {
  std::vector<OfflineData::Detail> detail;
  for (const GunPtr& gun : board_.getGunDatas()) {
    if (!gun->isActive()) continue;
    const GunConfig& config = catalog_.nearestConfig(gun->level);
    detail.push_back({.level = gun->level, .picId = config.picId, .score = config.bring * paidSeconds});
  }
  std::ranges::sort(detail, std::greater(), &OfflineData::Detail::level);
  return detail;
}

}  // namespace sg
