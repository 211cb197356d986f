/*
 * Works out gun prices from the catalog's base price and the number of earlier purchases, and
 * picks the offer of the buy button. Each purchase goes through addEggBought, which raises the
 * count that the next price is computed from and saves it. While prices can still rise, the best
 * offer is worked out anew at each call; once `rotation_` is filled, the stored offers are served
 * in turn and buyGunByGold moves the index. The counts, the rotation and the index are all kept in
 * the board's save, and load must bring them back before prices are asked for.
 */
#include "app/models/game/Prices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/advertisement/AdManager.h"
#include "app/models/game/Board.h"
#include "app/models/game/BoardSaveFile.h"
#include "app/models/game/FreeGuns.h"
#include "app/models/game/GunCatalog.h"
#include "app/models/user/UserManager.h"

namespace sg {
namespace {

constexpr StoreKey<std::vector<GunBought>> kGunBoughts{"kGunBoughts"};
constexpr StoreKey<std::vector<GunOffer>> kMaxBuyDatas{"kMaxBuyDatas"};
constexpr StoreKey<int> kBestBuyIndex{"kBestBuyIndex", 1};

// Distances below the top level.
constexpr int kLowestOffer = 9;
constexpr int kHighestOffer = 5;
constexpr int kLowestUploaded = 20;

/// Beyond any balance, yet still a number that can be shown.
constexpr double kHighestGoldPrice = 1e72;
constexpr double kHighestDiamondPrice = 1e15;

// Compound growth: a price of 100 that rises by 10 percent costs about 121 after two purchases.
double risen(double price, double percent, int purchases) {
  return price * std::pow(1 + percent / 100, purchases);
}

}  // namespace

GunOffer GunOffer::fromJson(JsonView json) {
  return {.level = json["level"].get(1), .price = json["price"].get(0.0), .isMax = json["isMax"].get(false)};
}

Json GunOffer::toJson() const {
  return {{"level", level}, {"price", price}, {"isMax", isMax}};
}

GunBought GunBought::fromJson(JsonView json) {
  // Counts are kept from going below 0, since a negative exponent in `risen` would push the price
  // under its base.
  return {.level = json["level"].get(0),
          .gCount = std::max(json["g_count"].get(0), 0),
          .dCount = std::max(json["d_count"].get(0), 0)};
}

Json GunBought::toJson() const {
  return {{"level", level}, {"g_count", gCount}, {"d_count", dCount}};
}

Prices::Prices(const GunCatalog& catalog, const Board& board, FreeGuns& freeGuns, BoardSaveFile& save)
    : catalog_(catalog), board_(board), freeGuns_(freeGuns), save_(save) {}

void Prices::load() {
  boughts_ = save_.getValueForKey(kGunBoughts);
  rotation_ = save_.getValueForKey(kMaxBuyDatas);
  bestBuyIndex_ = save_.getValueForKey(kBestBuyIndex);
}

// Only the purchase counts are replaced; the rotation and its index stay as they are.
void Prices::restore(std::vector<GunBought> boughts) {
  boughts_ = std::move(boughts);
  save_.setValueForKey(kGunBoughts, boughts_);
}

GunOffer Prices::getGoldPrice(int level) const {
  const GunConfig& config = catalog_.nearestConfig(level);
  const GunBought* bought = getGunBoughtData(level);
  const double price = risen(config.gPrice, config.gAddPercent, bought ? bought->gCount : 0);
  // A limit of 0 means that the level has no cap, and then only kHighestGoldPrice bounds the
  // price, even when the power overflows to infinity.
  const bool isMax = config.gPriceLimit > 0 && price >= config.gPriceLimit;
  return {.level = level,
          .price = std::floor(isMax ? config.gPriceLimit : std::min(price, kHighestGoldPrice)),
          .isMax = isMax};
}

int64_t Prices::getDiamondPrice(int level) const {
  const GunConfig& config = catalog_.nearestConfig(level);
  const GunBought* bought = getGunBoughtData(level);
  const double price = risen(config.dPrice, config.dAddPercent, bought ? bought->dCount : 0);
  // The bound comes before the cast, because converting a double that int64_t cannot hold is
  // undefined. The cast drops the fraction.
  return static_cast<int64_t>(std::min(kHighestDiamondPrice, price));
}

bool Prices::isCanBuyByGold(int level) const {
  return getGoldPrice(level).price <= gMgr->getUserManager().getUserGold();
}

bool Prices::isCanBuyByDiamond(int level) const {
  return getDiamondPrice(level) <= gMgr->getUserManager().getUserDiamond();
}

GunOffer Prices::getBestBuyData() {
  // An empty rotation fails this test for any index, so the offer is then computed below.
  if (bestBuyIndex_ >= 1 && bestBuyIndex_ <= std::ssize(rotation_)) return rotation_[bestBuyIndex_ - 1];

  const int top = board_.getTopGunLevel();
  std::vector<GunOffer> offers;
  // A top level of 30 offers levels 21 to 25. A top level of 3 gives the range 1 to 1, so there is
  // always at least one offer, which back() and min() below rely on.
  for (int level = std::max(1, top - kLowestOffer); level <= std::max(1, top - kHighestOffer); ++level) {
    offers.push_back(getGoldPrice(level));
  }

  // Buying no longer moves a capped price, so the cheapest choice would stay the same for good.
  // That is also why the offers can be stored with their prices. The turn starts at the highest of
  // the levels.
  if (top == catalog_.getMaxGunLevel() && std::ranges::all_of(offers, &GunOffer::isMax)) {
    rotation_ = offers;
    save_.setValueForKey(kMaxBuyDatas, rotation_);
    setBestBuyIndex(static_cast<int>(rotation_.size()));
    return rotation_.back();
  }

  // A gun is worth two of the level below.
  return std::ranges::min(offers, {},
                          [](const GunOffer& offer) { return std::ldexp(offer.price, -offer.level); });
}

void Prices::setBestBuyIndex(int index) {
  bestBuyIndex_ = index;
  save_.setValueForKey(kBestBuyIndex, index);
}

void Prices::buyGunByGold(int level, bool fromBuyButton) {
  // The price is read before the purchase is counted, as counting raises it and the player would
  // pay for the next gun.
  const double price = getGoldPrice(level).price;
  addEggBought(level, Currency::kGold);
  gMgr->getUserManager().addGold(-price, true);
  if (!fromBuyButton) return;

  // Only the buy button moves the rotation. It steps down and wraps: with five offers the index
  // runs 5, 4, 3, 2, 1 and then 5 again.
  gMgr->getAdManager().chances().addEggsBuyCount();
  if (!rotation_.empty())
    setBestBuyIndex(bestBuyIndex_ > 1 ? bestBuyIndex_ - 1 : static_cast<int>(rotation_.size()));
}

void Prices::didGunByDiamond(int level) {
  addEggBought(level, Currency::kDiamond);
  freeGuns_.gotFreeGun(level, 1);
}

void Prices::addEggBought(int level, Currency currency) {
  auto bought = std::ranges::find(boughts_, level, &GunBought::level);
  // The insertion may move the vector's storage, so the iterator it returns has to replace the old
  // one.
  if (bought == boughts_.end()) bought = boughts_.insert(bought, {.level = level});
  ++(currency == Currency::kGold ? bought->gCount : bought->dCount);
  save_.setValueForKey(kGunBoughts, boughts_);
}

// The pointer leads into `boughts_`; adding a new level or restoring can leave it dangling, so it
// should not be kept.
const GunBought* Prices::getGunBoughtData(int level) const {
  const auto found = std::ranges::find(boughts_, level, &GunBought::level);
  return found == boughts_.end() ? nullptr : &*found;
}

std::vector<GunBought> Prices::getGunBoughtDatas() const {
  // For a top level of 30 the levels from 10 up are returned. Only the copy is trimmed, so the
  // prices of lower levels keep their counts.
  const int lowest = std::max(1, board_.getTopGunLevel() - kLowestUploaded);
  std::vector<GunBought> boughts = boughts_;
  std::erase_if(boughts, [lowest](const GunBought& bought) { return bought.level < lowest; });
  return boughts;
}

}  // namespace sg
