#pragma once

#include "common/EventBus.h"

namespace sg {

// The fight and the tower listen for these, but this game's server keeps no VIP points and no payments, so
// nothing sends them.
inline constexpr Event<> kOnPublishVipPointChange{"onPublishVipPointChange"};
inline constexpr Event<> kResponseGetPayRecord{"responseGetPayRecord"};

}  // namespace sg
