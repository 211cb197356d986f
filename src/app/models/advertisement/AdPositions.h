#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/configs/AdPositionIdConfig.h"
#include "engine/base/Json.h"

namespace sg {

/// A row of "positions". A limit that is absent does not apply.
struct PositionData {
  PositionId id{};
  /// The top gun level from which the video is offered.
  std::optional<int> level{};
  std::optional<int> dailyLimit{};
  /// In minutes.
  std::optional<double> coolTime{};
  /// The price in diamonds of doing without the video, and the multiple that it buys.
  int64_t dValue = 0;
  int dRate = 0;
  /// The whole row, for the columns that only its feature knows.
  JsonView row{};

  static PositionData fromJson(JsonView json);
};

struct AdInfoData {
  static constexpr int kUnlimited = 99999;

  PositionId positionId{};
  int64_t coolEndTime = 0;
  /// The videos left today.
  int remCount = kUnlimited;
};

/// When each position may be offered: its level gate, its daily limit and its cool-down.
class AdPositions {
 public:
  explicit AdPositions(const std::vector<PositionData>& rows);

  /// Null for a position without a row, which is never offered.
  const PositionData* getPositionData(PositionId position) const;
  bool checkAdAllowShowByPositionId(PositionId position) const;
  /// Absent without a row, and below the row's level.
  std::optional<AdInfoData> getAdInfoData(PositionId position) const;

  /// Today's count. Positions whose feature keeps a count of its own stay at 0.
  int getCompletedCountById(PositionId position) const;
  void addCompletedCountById(PositionId position);

  /// The last second of the cool-down; 0 when there never was one.
  int64_t getPositionCdTime(PositionId position) const;
  /// Starts the cool-down, if the position has one.
  void setPositionCdTime(PositionId position);

 private:
  std::map<PositionId, PositionData> adPositionDict_;
};

}  // namespace sg
