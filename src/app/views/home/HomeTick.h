#pragma once

#include <cstdint>
#include <optional>

#include "app/views/home/HomePart.h"
#include "app/views/home/LiveIcon.h"
#include "engine/base/Scheduler.h"

namespace sg {

class Label;
struct SpeedupStart;

/// The screen's second hand: saving, the guns' income, the speed-up's countdown and the sudden events.
class HomeTick : public HomePart {
 public:
  explicit HomeTick(HomeMainLayer& screen);

  void initEventListener() override;
  void start();
  void stop() override { timer_.cancel(); }

  /// Opens the sudden event that has waited for the finger to lift, if there is one.
  void showWaitingEvent();

 private:
  void autoDoSomething();
  bool isDue(int everySeconds) const { return counter_ % everySeconds == 0; }
  void addGunGold();
  void checkSuddenEvent();

  void handleSpeedupStart(const SpeedupStart& speedup);
  void countSpeedupDown();
  void handleSpeedupEnd();

  Timer timer_;
  int counter_ = 0;
  bool isEventWaiting_ = false;

  LiveIcon speedupIcon_;
  Label* speedupCountdown_;
  std::optional<int64_t> speedupEndTime_;
};

inline constexpr Event<> kEventSpeedupEnd{"event_speedup_end"};

}  // namespace sg
