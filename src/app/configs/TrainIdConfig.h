#pragma once

namespace sg {

/// A training attribute. The bonus of those that end in "Per" is in ten-thousandths.
enum class TrainId {
  kAtk = 1,
  kHp = 2,
  kDefPer = 3,
  kMoshpPer = 4,
  kIncPer = 5,
  kOfflinePer = 6,
  kFreePer = 7,
  kSuperPer = 8,
  kRndId = 99,
};

}  // namespace sg
