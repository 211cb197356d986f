#pragma once

#include <cstdint>

#include "common/EventBus.h"

namespace sg {

inline constexpr Event<> kEventAutoMerge{"event_auto_merge"};

/// The five minutes for which the home screen merges by itself.
class AutoMerge {
 public:
  /// Answers when it ends.
  int64_t startAutoMerge();
  /// 0 when it was never started.
  int64_t getAutoMergeEndTime() const;
  /// 1 before the day's first start and whenever it isn't running, else 0.
  int getAutoMergeUnReadNum() const;
};

}  // namespace sg
