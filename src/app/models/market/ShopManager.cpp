/*
 * Draws the market's prizes and settles them through the user manager's diamond changes. A bought
 * exchange is sent at once and may be refused, whereas a video's reward is queued and retried
 * until its request goes out. The videos are spent before their prize is drawn, and the draws rely
 * on that lowered count. For gold exchanges the number of draws is remembered until the reply,
 * which then advances the daily task.
 */
#include "app/models/market/ShopManager.h"

#include <algorithm>
#include <utility>

#include "app/configs/LocalCacheKeyConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/GameManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/user/UserManager.h"
#include "engine/base/Random.h"

namespace sg {
namespace {

using enum PositionId;

constexpr int kLateBoxes = 5;
constexpr double kSingleCritChance = 0.1;
constexpr double kTenfoldCritChance = 0.3;
constexpr double kRetryDelay = 0.1;

struct CritRate {
  int percent = 0;
  double multiple = 1;

  static CritRate fromJson(JsonView json) { return {json["percent"].get(0), json["mutiple"].get(1.0)}; }
};

/// Null when the percents add up to less than a hundred and the draw falls beyond them.
template <class Row>
const Row* drawByPercent(const std::vector<Row>& rows, int Row::*percent) {
  // The roll is used up row by row: with percents 20, 30 and 50, a roll of 45 leaves 25 after the
  // first row and -5 after the second, which is drawn. A row of 0 percent is never drawn, because
  // the roll is still at least 1 when it gets there.
  int64_t roll = gRandom->integer(1, 100);
  for (const Row& row : rows) {
    roll -= row.*percent;
    if (roll <= 0) return &row;
  }
  return nullptr;
}

// A single exchange doubles at a fixed chance. Each draw of a larger one must first pass the 30
// percent chance and only then picks a multiple from the table, so a row of 50 percent comes up in
// about 15 percent of draws.
double drawMultiple(int count) {
  if (count == 1) return gRandom->chance(kSingleCritChance) ? 2 : 1;
  if (!gRandom->chance(kTenfoldCritChance)) return 1;
  const auto rates = gMgr->getConfigs<CritRate>("exchange_rate_value");
  const CritRate* crit = drawByPercent(rates, &CritRate::percent);
  return crit ? crit->multiple : 1;
}

JsonView rowOfLevel(std::string_view table, int level) {
  for (const JsonView row : gMgr->getConfigs(table).items()) {
    // A row whose level cannot be read compares unequal to every level, so it is skipped.
    if (row["level"].as<int>() == level) return row;
  }
  return {};
}

int topGunLevel() {
  return gMgr->getGameManager().board().getTopGunLevel();
}

}  // namespace

DiamondBoxRate DiamondBoxRate::fromJson(JsonView json) {
  return {.earlyWeight = json["precent1"].get(0),
          .lateWeight = json["precent2"].get(0),
          .lowVal = json["low_val"].get<int64_t>(),
          .upVal = json["up_val"].get<int64_t>()};
}

ShopManager& ManagerRegistry::getShopManager() {
  return getManager<ShopManager>();
}

ShopManager::ShopManager()
    : diamondBox_(kAdPosDiamondStore1, kLocalKey_Today::shop_diamond_box_ad_recount,
                  kLocalKey_Today::shop_diamond_box_ad_cdtime),
      diamondUpgrade_(kAdPosDiamondStore2, kLocalKey_Today::shop_diamond_upgrade_ad_recount,
                      kLocalKey_Today::shop_diamond_upgrade_ad_cdtime),
      freeExchange_(kAdPosGoldExg1, kLocalKey_Today::shop_exchange_gold_ad_recount,
                    kLocalKey_Today::shop_exchange_gold_ad_cdtime),
      boxRates_(gMgr->getConfigs<DiamondBoxRate>("diamond_box")) {}

void ShopManager::initEventListener() {
  ManagerBase::initEventListener();
  regMsg(kResponseChangeDiamond, [this](const DiamondChange& change) {
    if (change.positionId != kDiamondExgGold || !exchangesOut_) return;
    // Emptied before the result is looked at, so a failed change does not leave its draws behind
    // for a later reply.
    const size_t draws = *std::exchange(exchangesOut_, std::nullopt);
    if (!change.ok()) return;
    for (size_t draw = 0; draw < draws; ++draw) {
      gMgr->getTaskManager().increaseDailyTaskData(TaskId::kGoldExchange);
    }
  });
}

int ShopManager::getShopUnreadNum() const {
  return diamondBox_.getCanSeeAd() || diamondUpgrade_.getCanSeeAd() || freeExchange_.getCanSeeAd() ? 1 : 0;
}

int64_t ShopManager::getDiamondUpgradeConfig(int step) const {
  const auto rows = gMgr->getConfigs("diamond_multiply").items();
  // Steps count from 1 and rows from 0: step 1 reads rows[0].
  return step >= 1 && step <= std::ssize(rows) ? rows[step - 1]["diamond"].get<int64_t>() : 0;
}

int64_t ShopManager::getExchangePrice(int count) const {
  // The price covers the whole purchase, not one draw; any count other than 1 gets the price of
  // the ten.
  const PositionData* row =
      gMgr->getAdManager().positions().getPositionData(count == 1 ? kAdPosGoldExg1 : kAdPosGoldExg10);
  return row ? row->dValue : 0;
}

double ShopManager::getGoldExchangeConfig(int level) const {
  return rowOfLevel("exchange", level)["coin"].get(0.0);
}

JsonView ShopManager::getGoldRelieveConfig() const {
  return rowOfLevel("relieve", topGunLevel());
}

JsonView ShopManager::getGoodsConfigs() const {
  return gMgr->getConfigs("goods");
}

bool ShopManager::exchangeGoldByDiamond(int count) {
  DiamondDeal deal = drawExchanges(count);
  // Counted before the deal is moved into the request.
  const size_t draws = deal.itemList.size();
  if (!gMgr->getUserManager().requestChangeDiamond(kDiamondExgGold, -getExchangePrice(count),
                                                   std::move(deal))) {
    return false;
  }
  exchangesOut_ = draws;
  return true;
}

void ShopManager::requestDiamondBoxAward() {
  diamondBox_.spend();
  gMgr->getTaskManager().increaseDailyTaskData(TaskId::kDiamondBox);
  payDiamonds(drawDiamondBox());
}

void ShopManager::requestDiamondUpgradeAward() {
  diamondUpgrade_.spend();
  // The count is already lowered here: with a limit of 5, the first video leaves 4 and pays step
  // 1, the last leaves 0 and pays step 5. A larger limit repeats step 1 at first, as the lower
  // bound holds it there.
  payDiamonds(getDiamondUpgradeConfig(std::max(1, kLadderSteps - diamondUpgrade_.getAdCount())));
}

void ShopManager::requestGoldExchangeAward() {
  freeExchange_.spend();
  payReward({.reason = kDiamondExgGold, .diamonds = 0, .deal = drawExchanges(1)});
}

int64_t ShopManager::drawDiamondBox() const {
  // Also judged after spending: with ten boxes a day, the sixth leaves 4 and is the first to use
  // the late weights.
  const bool isLate = diamondBox_.getAdCount() < kLateBoxes;
  const auto* rate =
      drawByPercent(boxRates_, isLate ? &DiamondBoxRate::lateWeight : &DiamondBoxRate::earlyWeight);
  return rate ? gRandom->integer(rate->lowVal, rate->upVal) : 0;
}

DiamondDeal ShopManager::drawExchanges(int count) const {
  const double coin = getGoldExchangeConfig(topGunLevel());
  DiamondDeal deal{.gold = 0};
  for (int draw = 0; draw < count; ++draw) {
    // Each draw has its own multiple, while the gun level's coin is read once for all. With a coin
    // of 1000, nine plain draws and one of multiple 3 add up to 12000 gold.
    const double rate = drawMultiple(count);
    deal.itemList.push_back({.id = ItemId::kGold, .count = coin * rate, .rate = rate});
    *deal.gold += coin * rate;
  }
  return deal;
}

// The server knows the ladder's diamonds by the box's reason too.
void ShopManager::payDiamonds(int64_t diamonds) {
  const RewardItem item{.id = ItemId::kDiamond, .count = static_cast<double>(diamonds)};
  payReward({.reason = kAdPosDiamondStore1, .diamonds = diamonds, .deal = {.item = item}});
}

void ShopManager::payReward(Settlement reward) {
  // Queued even if it could be sent at once, so rewards go out in the order they were earned.
  owed_.push_back(std::move(reward));
  sendOwedReward();
  sendMsg(kUpdateShopRedPoint);
}

void ShopManager::sendOwedReward() {
  if (owed_.empty()) return;
  UserManager& user = gMgr->getUserManager();
  const Settlement& next = owed_.front();
  // The entry is passed as a const reference and removed only after the request went out, so a
  // refusal leaves it whole for the next try.
  if (gMgr->getLoginManager().getIsLogin() && !user.isChangingDiamond() &&
      user.requestChangeDiamond(next.reason, next.diamonds, next.deal)) {
    if (next.reason == kDiamondExgGold) exchangesOut_ = next.deal.itemList.size();
    owed_.pop_front();
  }
  // Armed after a success as well, to reach the next entry; the chain ends when a call finds the
  // queue empty.
  nextTry_ = gScheduler->after(kRetryDelay, [this] { sendOwedReward(); });
}

}  // namespace sg
