#pragma once

#include <cstdint>

#include "common/store/StoreKey.h"

namespace sg {

/// Per-day values of the features that offer a video: when the cool-down ends, and how many views are left.
/// The stored names are in players' saves, so the irregular ones stay as they are.
namespace kLocalKey_Today {

inline constexpr StoreKey<int64_t> activity_more_ad_cdtime{"activitymoreadcdtime"};
inline constexpr StoreKey<int> activity_more_ad_recount{"activitymoreadrecount"};
inline constexpr StoreKey<int64_t> offline_double_ad_cdtime{"offlinedoubleadcdtime"};
inline constexpr StoreKey<int> offline_double_ad_recount{"offlinedoubleadcount"};
inline constexpr StoreKey<int64_t> pet_shop_ad_cdtime{"petshowadcdtime"};
inline constexpr StoreKey<int> pet_shop_ad_recount{"petshopadleftcount"};
inline constexpr StoreKey<int64_t> relieve_gold_ad_cdtime{"relievegoldadcdtime"};
inline constexpr StoreKey<int> relieve_gold_ad_recount{"relievegoldadleftcount"};
inline constexpr StoreKey<int64_t> shop_diamond_box_ad_cdtime{"shopdiamondboxadcdtime"};
inline constexpr StoreKey<int> shop_diamond_box_ad_recount{"shopdiamondboxadrecount"};
inline constexpr StoreKey<int64_t> shop_diamond_upgrade_ad_cdtime{"shopdiamondupgradeadcdtime"};
inline constexpr StoreKey<int> shop_diamond_upgrade_ad_recount{"shopdiamondupgradeadrecount"};
inline constexpr StoreKey<int64_t> shop_exchange_gold_ad_cdtime{"shopexchangegoldadcdtime"};
inline constexpr StoreKey<int> shop_exchange_gold_ad_recount{"shopexchangegoldadrecount"};
inline constexpr StoreKey<int64_t> speed_attach_ad_cdtime{"speedattachadcdtime"};
inline constexpr StoreKey<int> speed_attach_ad_recount{"speedattachadrecount"};
inline constexpr StoreKey<int64_t> train_random_ad_cdtime{"trainrandomadcdtime"};
inline constexpr StoreKey<int> train_random_ad_recount{"trainrandomadrecount"};

}  // namespace kLocalKey_Today

}  // namespace sg
