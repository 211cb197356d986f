#pragma once

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of tasks that moved on.
using PublishTask = NamedPublish<ON_USR_TASK>;

}  // namespace sg
