#pragma once

#include "app/configs/ProtoConfig.h"
#include "app/network/publish/PublishBase.h"

namespace sg {

/// Hears of a title that the player earned.
using PublishTitle = NamedPublish<ON_TITLE>;

}  // namespace sg
