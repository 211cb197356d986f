#pragma once

#include <memory>
#include <vector>

#include "app/models/advertisement/AdAward.h"
#include "common/EventBus.h"

namespace sg {

inline constexpr Event<> kEventGotFreeEggs{"event_got_free_eggs"};
/// The gun has its new level already.
inline constexpr Event<std::shared_ptr<GunData>> kEventSuperLvup{"event_super_lvup"};
/// The items are paid already, and wait to be shown.
inline constexpr Event<std::vector<RewardItem>> kEventGetItemAward{"event_get_item_award"};

/// Pays a watched video through the manager that owns its position. False when nothing was paid, or the claim
/// could not be sent.
bool payAdAward(PositionId position, const AdAward& award);

}  // namespace sg
