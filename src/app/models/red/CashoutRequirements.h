#pragma once

#include <functional>
#include <string>

#include "app/models/red/CashoutData.h"
#include "app/models/user/UserData.h"

namespace sg {

struct CashoutVerdict {
  bool isAllowed = false;
  /// What is still missing. Empty when the tier is used up or the balance too low.
  std::string text{};
};

/// Checks a tier's conditions in turn, and words the first that is not met. `inviteesAt` counts the invitees
/// who have reached a level; it is asked only when everything else is in order.
CashoutVerdict checkCashout(const CashoutOption& option, const UserData& player, int videos,
                            const std::function<int(int level)>& inviteesAt);

}  // namespace sg
