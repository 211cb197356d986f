#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/BuildConfig.h"
#include "app/network/Reply.h"
#include "app/network/Requester.h"
#include "engine/base/Json.h"

namespace sg {

class Cashout;

/// What a task of the activity counts. A group of any other number never makes progress.
enum class WumkGroup { kVideos = 2, kSignIns = 5, kGunLevel = 6 };

/// A row of the table "wd_free_task".
struct WumkTask {
  WumkGroup group{};
  /// Its place in the group, from 1.
  int lv = 0;
  int condition = 0;
  /// Every "X" stands for the condition.
  std::string desc;

  static WumkTask fromJson(JsonView json);
};

/// The highest task of a group that has been claimed.
struct WumkLevel {
  WumkGroup group{};
  int lv = 0;

  static WumkLevel fromJson(JsonView json);
};

struct WumkReward {
  WumkLevel level;
  /// The activity's amount, and how much of it is new.
  std::optional<int64_t> amount;
  int64_t addAmount = 0;

  static WumkReward fromJson(JsonView json);
};

inline constexpr Event<Reply<>> kResponseFetchWumkSecondTask{"responseFetchWumkSecondTask"};
inline constexpr Event<Reply<WumkReward>> kResponseGetWumkSecondReward{"responseGetWumkSecondReward"};
/// The activity ran out while its screen was open.
inline constexpr Event<> kEventWumkFinish{"event_wumk_finish"};

/// The no-threshold activity: for a limited time, tasks fill an amount of its own, which can be withdrawn
/// once it has reached the cap. Amounts are in fen.
class WumkActivity : public Requester {
 public:
  /// `isLocalTest` answers the activity's messages here rather than at the server.
  explicit WumkActivity(Cashout& cashout, bool isLocalTest = kWumkLocalTest);

  /// Takes the login's `withdraw_free_task`.
  void setEndTimeOfActivity(JsonView part);
  /// 0 when there is no activity.
  int64_t getEndTimeOfActivity() const { return endTime_; }
  /// In seconds; 0 when there is no activity, and -1 once it is over.
  int64_t getLeftTimeOfActivity() const;

  int64_t getWumkSecondRdAmount() const { return amount_.value_or(0); }
  /// Absent when the table names no cap; nothing can be withdrawn then.
  std::optional<int64_t> getWumkSecondRdMaxTX() const;
  /// Above 0 once the amount has been withdrawn.
  int getWumkSecondRdState() const { return cashoutState_; }
  void setWumkSecondRdState(int state) { cashoutState_ = state; }

  /// The next task of each group that has one left.
  std::vector<WumkTask> loadWumkSecondRdConfi();
  int getSelfFinishNumInSecondModel(WumkGroup group) const;
  int getWumkSecondRdUnreadNum();
  void updateWumkSecondRdLevel(WumkLevel level) { levels_[level.group] = level.lv; }
  int getWumkSecondRdLevelWith(WumkGroup group) const;

  bool requestFetchWumkSecondModelTaskPro();
  /// One at a time: false while another claim is in flight.
  bool requestGetWumkTaskReward(WumkGroup group);

 private:
  struct TaskProgress;

  void responseFetchWumkSecondTask(const Reply<TaskProgress>& reply);
  void responseGetWumkSecondReward(const Reply<WumkReward>& reply);

  Cashout& cashout_;
  bool isLocalTest_;
  int64_t endTime_;
  /// Absent until the first fetch has been answered.
  std::optional<int64_t> amount_;
  int cashoutState_ = 0;
  std::map<WumkGroup, int> levels_;
  std::optional<std::vector<WumkTask>> tasks_;
};

}  // namespace sg
