#pragma once

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of achievements that the player reached.
using PublishAchievement = NamedPublish<ON_USR_ACHIEVEMENT>;

}  // namespace sg
