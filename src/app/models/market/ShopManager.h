#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "app/models/ManagerBase.h"
#include "app/models/market/DailyVideos.h"
#include "app/models/user/DiamondChange.h"
#include "engine/base/Scheduler.h"

namespace sg {

inline constexpr Event<> kUpdateShopRedPoint{"updateShopRedPoint"};

/// A row of "diamond_box". Its weights are in percent.
struct DiamondBoxRate {
  int earlyWeight = 0;
  /// For the last five boxes of the day.
  int lateWeight = 0;
  int64_t lowVal = 0;
  int64_t upVal = 0;

  static DiamondBoxRate fromJson(JsonView json);
};

/// The diamond market: a box and a ladder of diamonds for videos, and gold for diamonds or a video. It draws
/// the prizes and keeps the day's counts; the server settles each as a diamond change.
class ShopManager : public ManagerBase {
 public:
  static constexpr int kLadderSteps = 5;

  ShopManager();

  const DailyVideos& diamondBox() const { return diamondBox_; }
  const DailyVideos& diamondUpgrade() const { return diamondUpgrade_; }
  const DailyVideos& freeExchange() const { return freeExchange_; }
  /// 1 while any of the three videos may be watched.
  int getShopUnreadNum() const;

  const std::vector<DiamondBoxRate>& getDiamondBoxData() const { return boxRates_; }
  /// The diamonds of a step of the ladder; 0 without a row.
  int64_t getDiamondUpgradeConfig(int step) const;
  /// The diamonds that one exchange, or ten, cost.
  int64_t getExchangePrice(int count) const;
  /// The gold of one exchange at a gun level; 0 without a row.
  double getGoldExchangeConfig(int level) const;
  JsonView getGoldRelieveConfig() const;
  JsonView getGoodsConfigs() const;

  /// Buys one exchange or ten; false when the request did not go out.
  bool exchangeGoldByDiamond(int count);

  // The rewards of watched videos. Each spends one of today's videos and starts its cool-down first.
  void requestDiamondBoxAward();
  void requestDiamondUpgradeAward();
  void requestGoldExchangeAward();

 private:
  struct Settlement {
    PositionId reason;
    int64_t diamonds;
    DiamondDeal deal;
  };

  void initEventListener() override;

  int64_t drawDiamondBox() const;
  DiamondDeal drawExchanges(int count) const;
  void payDiamonds(int64_t diamonds);
  void payReward(Settlement reward);
  void sendOwedReward();

  DailyVideos diamondBox_;
  DailyVideos diamondUpgrade_;
  DailyVideos freeExchange_;
  std::vector<DiamondBoxRate> boxRates_;
  /// The server takes one diamond change at a time, so a video's reward may have to wait for its turn.
  std::deque<Settlement> owed_;
  Timer nextTry_;
  /// The draws of the market's gold exchange whose reply is awaited. Other exchanges of diamonds for gold
  /// count for no task.
  std::optional<size_t> exchangesOut_;
};

}  // namespace sg
