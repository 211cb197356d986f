#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/TrainIdConfig.h"
#include "app/models/ManagerBase.h"
#include "app/network/Reply.h"
#include "engine/base/Json.h"

namespace sg {

/// A row of "practice", with the level that the player has reached.
struct TrainData {
  TrainId id = TrainId::kRndId;
  /// The column of "client_practice" that holds the bonus.
  std::string tag{};
  std::string desc{};
  int curLv = 1;
  int maxLv = 1;
  /// The price of one level.
  int64_t diamond = 0;

  bool isAtMaxLv() const { return curLv >= maxLv; }

  static TrainData fromJson(JsonView json);
};

struct TrainPoint {
  std::optional<double> value{};
  /// Whether the value is in ten-thousandths.
  bool isPer = false;
};

inline constexpr Event<Reply<>> kUpgradeRandomTrain{"upgradeRandomTrain"};

/// The attributes that the player trains, for diamonds or at random for a video, and their bonuses.
class TrainManager : public ManagerBase {
 public:
  /// The list shown: the random row, then the attributes.
  std::vector<TrainData> getTrainDatas() const;
  std::optional<TrainData> getTrainDataWith(TrainId id) const;
  TrainPoint getTrainUpgradePointWith(TrainId id, int level) const;
  /// The bonus at the trained level; 0 for an attribute that was never trained.
  double getTrainBuffData(TrainId id) const;
  /// The same for a bonus in ten-thousandths, as a fraction.
  double getTrainBuffRate(TrainId id) const { return getTrainBuffData(id) / 10000; }
  /// How many of the attributes shown can't rise any more.
  int getTrainMaxLvCount() const;

  /// The videos left today, and when the next may be watched.
  int getTrainRemCount() const;
  int64_t getTrainCdTime() const;
  bool getTrainRandomCanSeeAd() const;
  /// Absent when all are at their highest level.
  std::optional<TrainId> getRandomUpgradeTrainId() const;

  void setTrainDatasWithUpgrade(TrainId id);
  /// The reward of the video.
  void upgradeRandomTrain(TrainId id);

 protected:
  void initConfig() override;

 private:
  std::vector<TrainId> upgradableIds() const;

  /// Without their levels, which are always read from the player's save: a login or a restore may replace it.
  std::vector<TrainData> rows_;
  std::map<int, std::map<std::string, double>> pointsOfLevel_;
  int dailyLimit_ = 0;
  int64_t coolSeconds_ = 0;
};

}  // namespace sg
