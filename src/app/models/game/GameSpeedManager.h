#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/models/ManagerBase.h"
#include "engine/base/Json.h"

namespace sg {

/// A row of "attach_speed": one step of the ladder.
struct AttachSpeedConfig {
  /// In minutes.
  int time = 0;
  /// The time scale of the battle strip.
  double attachFightSpeed = 1;
  /// The income bonus in percent, when the row names one.
  std::optional<double> attachGoldSpeed;
  /// The price in diamonds.
  int64_t consume = 0;

  static AttachSpeedConfig fromJson(JsonView json);
};

/// Where the player stands on the ladder. Steps count from 1.
struct AttachSpeedState {
  /// The step that ran last today; 0 for none.
  int curLevel = 0;
  int nexLevel = 1;
  /// The length of `curLevel` in seconds.
  int64_t cdTime = 0;

  static AttachSpeedState fromJson(JsonView json);
  Json toJson() const;
};

struct SpeedupStart {
  int level = 0;
  double fightSpeed = 1;
  double goldSpeed = 0;
  int64_t endTime = 0;
};

inline constexpr Event<SpeedupStart> kEventMgrSpeedupStart{"event_mgr_speedup_start"};

/// The income speed-up: a ladder of steps that starts again each day, from the first start of the day on. A
/// step has been paid for, so one that runs at midnight keeps its bonus and its end whenever the game starts.
class GameSpeedManager : public ManagerBase {
 public:
  const std::vector<AttachSpeedConfig>& getAttachSpeedConfi() const { return steps_; }
  /// The ladder as it stood at start, and as the steps begun since have moved it.
  const AttachSpeedState& getAttachSpeedState() const { return state_; }

  /// When the latest step ends.
  int64_t getAttachSpeedKeepTime() const;
  void setAttachSpeedKeepTime(int64_t time);
  bool boolInAttachSpeedTime() const;
  /// The step that ends then, which may be one of an earlier day's ladder; 0 for none.
  int getAttachSpeedKeepLevel() const;
  /// The income bonus of that step, in percent.
  double getCurAttachGoldSpeed() const;

  bool getAttachSpeedCanSeeAd() const;
  /// The tries left today.
  int getAttachSpeedAdCount() const;
  int64_t getAttachSpeedAdCdtime() const;

  /// Starts the next step, however it was paid for.
  void startAttachSpeedAction();
  /// Announces the running step, if there is one.
  void checkAndStartSpeedUpHandle();

 protected:
  void initConfig() override;

 private:
  const AttachSpeedConfig* findStep(int level) const;

  std::vector<AttachSpeedConfig> steps_;
  AttachSpeedState state_;
};

}  // namespace sg
