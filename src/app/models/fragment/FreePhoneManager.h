#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/configs/RewardItem.h"
#include "app/models/ManagerBase.h"
#include "app/network/Reply.h"

namespace sg {

/// Where the player stands in the fragment activity.
struct FragmentDrawData {
  /// Red-packet fragments and phone fragments.
  int atFt = 0;
  int phFt = 0;
  /// 0 when there is no activity.
  int64_t endTp = 0;
  /// Draws left.
  int remNb = 0;
  /// Which of the player's prize rows the draw shows, from 1.
  int rewardType = 1;
  int signTotal = 0;

  /// Takes the fields that are there, and keeps the others.
  void update(JsonView fields);
  static FragmentDrawData fromJson(JsonView json);
};

struct FragmentSignDay {
  int day = 0;
  std::vector<RewardItem> rewardList;

  static FragmentSignDay fromJson(JsonView json);
};

/// One prize of the draw.
struct FragmentSlot {
  int id = 0;
  ItemId resId = ItemId::kGold;
  /// Of gold: so many seconds of the player's production.
  int64_t count = 0;

  static FragmentSlot fromJson(JsonView json);
};

struct FragmentSignReward {
  std::vector<RewardItem> items;
};

/// What a draw leaves of the counts; the record takes them once the screen's lamp has stopped.
struct FragmentCounts {
  std::optional<int> atFt;
  std::optional<int> phFt;
  std::optional<int> remNb;
};

/// A draw whose gold, if it won gold, has been paid already.
struct FragmentPrize {
  int slot = 0;
  RewardItem item;
  FragmentCounts counts;
};

inline constexpr Event<Reply<FragmentDrawData>> kResponseFetchFragmentDrawData{
    "responseFetchFragmentDrawData"};
inline constexpr Event<Reply<FragmentSignReward>> kResponseRcFragmentSign{"responseRcFragmentSign"};
inline constexpr Event<Reply<FragmentPrize>> kResponseRcFragmentDrawReward{"responseRcFragmentDrawReward"};
/// The activity has ended before the player's eyes.
inline constexpr Event<> kEventFreePhoneFinish{"event_free_phone_finish"};

/// The fragment activity: for a limited time, a seven-day sign and a daily draw give phone and red-packet
/// fragments. The server decides every prize.
class FreePhoneManager : public ManagerBase {
 public:
  static constexpr int kSignDays = 7;
  static constexpr int kSlots = 8;
  static constexpr int64_t kEnded = -1;

  const std::vector<FragmentSignDay>& getFreePhoneSignConfig() const { return signDays_; }
  /// 1 while today's sign is open, and 0 once it is done.
  int getFreePhoneSignCount() const;
  /// The prizes on offer; none when the tables lack the player's row.
  std::vector<FragmentSlot> getFreePhoneDrawData() const;

  const FragmentDrawData& getFragmentDrawData() const { return data_; }
  void setFragmentDrawData(JsonView fields) { data_.update(fields); }
  void setFragmentDrawData(const FragmentCounts& counts);

  /// In seconds: `kEnded` after the end, and 0 when there is no activity.
  int64_t getLeftTimeOfActivity() const;
  /// The count behind the activity button's red point.
  int getFreePhoneUnreadNum() const;

  bool requestFetchFragmentDrawData();
  bool requestRcFragmentSign();
  bool requestRcFragmentDrawReward();

 private:
  struct Outcome;

  void initConfig() override;

  void responseFetchFragmentDrawData(const Reply<FragmentDrawData>& reply);
  void responseRcFragmentSign(const Reply<Outcome>& reply);
  void responseRcFragmentDrawReward(const Reply<Outcome>& reply);

  FragmentDrawData data_;
  std::vector<FragmentSignDay> signDays_;
  std::vector<std::vector<FragmentSlot>> prizeRows_;
};

}  // namespace sg
