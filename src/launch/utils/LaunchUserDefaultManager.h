#pragma once

#include "common/store/KeyValueStore.h"
#include "launch/configs/LaunchGameStateConfig.h"

namespace sg::launch {

/// The launch store: what the launcher remembers from one start to the next.
class LaunchUserDefaultManager : public KeyValueStore {
 public:
  LaunchUserDefaultManager();
};

}  // namespace sg::launch
