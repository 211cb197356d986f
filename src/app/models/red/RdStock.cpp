/*
 * Works out whether the box or the wheel can be used, and merges what login, fetch and claim say
 * of it.
 */
#include "app/models/red/RdStock.h"

#include "app/models/ManagerRegistry.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

constexpr int64_t kDefaultRecoverySeconds = 7200;

}  // namespace

// The order matters: an ended stock reports its end even with uses left, and an empty one never
// reports a cool-down.
RdStockState RdStock::state(int64_t now) const {
  if (hasEnded(now)) return RdStockState::kEnded;
  if (count <= 0) return RdStockState::kNoneLeft;
  return now < rcEndTp ? RdStockState::kCooling : RdStockState::kAvailable;
}

void RdStock::takeLogin(JsonView part, int64_t defaultRecoverTime) {
  const int64_t now = XKTime::GetCurrentTime();
  count = part["rem_number"].get(0);
  // Without an `end_tp` the stock counts as ended at once.
  endTp = part["end_tp"].get(now);
  rcEndTp = part["rec_tp"].get(now);
  recoverTime = part["recover_time"].get(defaultRecoverTime);

  const int64_t recovery = gMgr->getSettingParam("amount_box", "recover_sec", kDefaultRecoverySeconds);
  // With a recovery of 7200 and a time of 10000, a cool-down that ended at 2799 gives one use
  // back, and one that ended at 2800 does not yet.
  if (state(now) == RdStockState::kNoneLeft && rcEndTp < now - recovery) count = 1;
}

void RdStock::takeReply(JsonView reply) {
  reply["end_tp"].readInto(endTp);
  takeClaim(reply);
}

void RdStock::takeClaim(JsonView reply) {
  reply["rem_number"].readInto(count);
  reply["rec_tp"].readInto(rcEndTp);
  // Replies name this field `recover_tp`, the login `recover_time`.
  reply["recover_tp"].readInto(recoverTime);
}

}  // namespace sg
