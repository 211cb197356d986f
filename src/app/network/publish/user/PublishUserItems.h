#pragma once

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of a change of the player's items.
using PublishUserItems = NamedPublish<ON_USER_ITEMS>;

}  // namespace sg
