#pragma once

namespace sg {

/// What a daily task counts: the `group` of its row.
enum class TaskId {
  kOnlineRw = 1,
  kMergeGun = 2,
  kSuperGun = 3,
  kFreeGun = 4,
  kDropBox = 5,
  kTufaRw = 6,
  kUpSpeed = 7,
  kTrain = 8,
  kDiamondBox = 9,
  kAutoMerge = 10,
  kGoldExchange = 11,
};

}  // namespace sg
