#pragma once

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of a change of the player's VIP points.
using PublishVipPointChange = NamedPublish<ON_USR_VIP_POINT_CHANGE>;

}  // namespace sg
