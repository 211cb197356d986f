#pragma once

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of progress in an activity.
using PublishActivityAddCount = NamedPublish<ON_ACTIVITY_ADD>;

}  // namespace sg
