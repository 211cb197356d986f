#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/models/sign/SignData.h"
#include "engine/base/Json.h"

namespace sg {

/// A row of the table "SignDrawConfig": one sector of the wheel that the device turns itself.
struct SignDrawRow {
  /// The sector, from 1; also the row's place in the table.
  int id = 0;
  /// The weight in a player's first three days.
  int fWeight = 0;
  /// The weight afterwards.
  int cWeight = 0;
  RewardItem item;
  /// The sector's middle, from `kSignSectorAngles`.
  double angle = 0;

  static SignDrawRow fromJson(JsonView json);
};

/// A row of the table "SignDWConfig": the red-packet money for a sign day.
struct SignDayReward {
  int day = 0;
  double reward = 0;

  static SignDayReward fromJson(JsonView json);
};

/// The wheel's table for the player's group letter.
std::string_view signDrawTable(char group);

/// The result of a draw: the sector and what it pays.
struct SignDraw {
  int pos = 0;
  std::vector<RewardItem> items;
};

/// How a claim of a day's reward fares.
enum class SignClaim { kBadDay, kAlreadyClaimed, kClaimed };

/// The sign-in that the device keeps by itself: it draws the wheel's sector by weight and keeps a streak of
/// sign days, each worth some red-packet money once signed.
class LocalSign {
 public:
  static constexpr int kDue = 0;
  static constexpr int kSigned = 1;
  static constexpr int kRewardClaimed = 2;
  /// The player draws by the first weights up to this register day.
  static constexpr int64_t kFirstWeightDays = 3;

  LocalSign(std::vector<SignDrawRow> rows, std::vector<SignDayReward> days);

  const std::vector<SignDrawRow>& getSignDrawConfigs() const { return rows_; }
  /// The sum of the weights that count on this register day (1 on the day of registration).
  int totalWeight(int64_t registerDay) const;
  /// The sector on which `ticket`, from 0 to below `totalWeight`, falls.
  SignDraw getDrawResult(int64_t registerDay, int ticket) const;

  /// The streak as of `now`: restarted after a missed day, and with the next day due while today's draw is
  /// open.
  const SignInfo& getSignInfo(int64_t now, bool todayDrawn);
  void setSignInfo(SignInfo info) { info_ = std::move(info); }
  void setSignState(int day, int state);
  std::optional<int> getSignState(int day) const;
  /// Today's draw is done: the streak grows by a day, whose reward opens.
  void signDrawSuccess(int64_t now, int signDay);
  int getRdSignDay() const { return rdSignDay_; }

  /// The money of a sign day; days past the table's last count as the last. Nothing with red packets off.
  double getSignAward(int day, bool rdOpen) const;
  /// Marks the day's reward claimed, unless it was already or there is no such day.
  SignClaim claim(std::optional<int> day);
  /// The rewards that wait with red packets off, and today's draw while it is open.
  int getSignUnreadNum(bool rdOpen, bool todayDrawn) const;

  /// The record as it is stored, and back.
  Json toJson() const;
  void readJson(JsonView json);
  void clear();

 private:
  std::vector<SignDrawRow> rows_;
  std::vector<SignDayReward> days_;
  SignInfo info_;
  int rdSignDay_ = 0;
};

}  // namespace sg
