#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "app/views/home/HomePart.h"
#include "app/views/home/LiveIcon.h"
#include "engine/base/Scheduler.h"

namespace sg {

class GunNode;
class Label;

/// Merges for the player, lowest pair first, for as long as a video has paid for it.
class HomeAutoMerge : public HomePart {
 public:
  explicit HomeAutoMerge(HomeMainLayer& screen);

  void initEventListener() override;
  void stop() override { nextStep_.cancel(); }

  /// Merges one pair if the run lasts, and schedules the next step.
  void startAutoMerge();
  void reloadCountdown();

 private:
  std::optional<std::pair<GunNode*, GunNode*>> getCanMergeNodes() const;
  void scheduleStep(double seconds);

  LiveIcon icon_;
  Label* countdown_;
  /// Set during a run.
  std::optional<int64_t> endTime_;
  Timer nextStep_;
};

}  // namespace sg
