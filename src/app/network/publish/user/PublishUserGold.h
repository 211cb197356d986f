#pragma once

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of a change of the player's gold.
using PublishUserGold = NamedPublish<ON_USER_GOLD>;

}  // namespace sg
