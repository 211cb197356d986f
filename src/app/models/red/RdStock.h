#pragma once

#include <cstdint>

#include "engine/base/Json.h"

namespace sg {

enum class RdStockState { kEnded, kNoneLeft, kCooling, kAvailable };

/// The uses that the red-packet box or the lucky wheel has left, and its times in Unix seconds.
struct RdStock {
  static constexpr int64_t kNoEnd = -1;

  int count = 0;
  int64_t endTp = 0;
  /// The end of the cool-down that follows each use.
  int64_t rcEndTp = 0;
  /// When an empty stock gets one use back.
  int64_t recoverTime = 0;

  bool hasEnded(int64_t now) const { return endTp != kNoEnd && now >= endTp; }
  RdStockState state(int64_t now) const;

  /// Takes the login's part, and gives back the use that has recovered since.
  void takeLogin(JsonView part, int64_t defaultRecoverTime);
  /// Takes the reply to a fetch.
  void takeReply(JsonView reply);
  /// Takes the reply to a claim, which leaves the end as it was.
  void takeClaim(JsonView reply);
};

struct RdBoxData : RdStock {
  /// The largest prize, in fen.
  int64_t maxAmount = 0;
};

using RdDrawData = RdStock;

}  // namespace sg
