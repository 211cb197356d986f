#pragma once

#include <cstdint>

#include "app/models/user/VuskWallet.h"

namespace sg {

/// A withdrawal into the platform's wallet that waits for the player's confirmation.
struct VuskCashout {
  /// A tier, or `kActivityOptId` for the no-threshold activity's amount.
  int optId = 0;
  /// In fen.
  int64_t amount = 0;
  VuskWay way = VuskWay::kVuskAuthZFB;
};

}  // namespace sg
