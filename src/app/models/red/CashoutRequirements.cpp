/*
 * Passes a player through the tier's gates in a fixed order (balance, level, sign-ins with videos,
 * invitees) and returns at the first that fails.
 */
#include "app/models/red/CashoutRequirements.h"

#include <algorithm>

#include <fmt/format.h>

namespace sg {

CashoutVerdict checkCashout(const CashoutOption& option, const UserData& player, int videos,
                            const std::function<int(int level)>& inviteesAt) {
  if (option.isUsedUp() || player.amount < option.amount) return {};
  if (player.level < option.levelLimit) return {.text = fmt::format("1、级别达到{}级", option.levelLimit)};

  // Surplus counts as 0 missing: with 7 sign-ins and 10 videos demanded, 5 and 12 done leave 2 and
  // 0. Both lines are then shown, the met one marked as reached.
  const int missingSignIns = std::max(option.signTotalLimit - player.signTotal, 0);
  const int missingVideos = std::max(option.adTotalLimit - videos, 0);
  if (missingSignIns > 0 || missingVideos > 0) {
    const auto mark = [](int missing) { return missing == 0 ? "（已达成）" : ""; };
    return {.text = fmt::format("1、再签到{}天{}\n2、再看视频{}次{}", missingSignIns, mark(missingSignIns),
                                missingVideos, mark(missingVideos))};
  }

  const auto [invitees, level] = option.inviteLimit;
  // `inviteesAt` is not called when either number is 0.
  if (invitees > 0 && level > 0) {
    if (const int missing = invitees - inviteesAt(level); missing > 0) {
      return {.text = fmt::format("1、再邀请{}个有效好友\n\u3000(级别达到{}级为有效好友)", missing, level)};
    }
  }
  return {.isAllowed = true, .text = "所有要求已达成，当前可提现"};
}

}  // namespace sg
