/*
 * Lists stored names as typed keys, so that they are visible in one place when a new key is
 * chosen. The first group gives each key a concrete type; the second uses Json, which can hold a
 * value of whatever JSON type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "common/store/StoreKey.h"
#include "engine/base/Json.h"

namespace sg {

// User defaults that a save may hold and that the game does not read. A new key must not take their names.
namespace reserved {

// The default is -1, so a missing entry differs from a stored 0. Keys without a second argument
// take the default that StoreKey itself provides.
inline constexpr StoreKey<int> kAuthorizeType{"authorizeType", -1};
inline constexpr StoreKey<bool> kIsGuest{"isGuest"};
inline constexpr StoreKey<std::string> kFbUuid{"fbUuid"};
inline constexpr StoreKey<bool> kDebugAuthOpen{"debugAuthOpen"};
inline constexpr StoreKey<std::string> kDebugAuthTypeList{"debugAuthTypeList"};
inline constexpr StoreKey<double> kDebugAuthInitTime{"debugAuthInitTime", 1};
inline constexpr StoreKey<bool> kDebugAuthInitSuccess{"debugAuthInitSuccess"};
inline constexpr StoreKey<double> kDebugAuthLoginTime{"debugAuthLoginTime", 1};
inline constexpr StoreKey<bool> kDebugAuthLoginSuccess{"debugAuthLoginSuccess"};
inline constexpr StoreKey<bool> kDebugIsShowFPS{"debugIsShowFPS"};

inline constexpr StoreKey<Json> kAuthorizeDidSuccess{"authorizeDidSuccess"};
inline constexpr StoreKey<Json> kTestUuid{"testUuid"};
inline constexpr StoreKey<Json> kTitleId{"titleId"};
inline constexpr StoreKey<Json> kTitle{"title"};
inline constexpr StoreKey<Json> kLv{"lv"};
inline constexpr StoreKey<Json> kIcon{"icon"};
inline constexpr StoreKey<Json> kNewtitle{"newtitle"};
inline constexpr StoreKey<Json> kOriginalPwd{"originalPwd"};
inline constexpr StoreKey<Json> kFirstLaunchTime{"firstLaunchTime"};
inline constexpr StoreKey<Json> kIsForceOut{"isForceOut"};
inline constexpr StoreKey<Json> kExitTime{"exitTime"};
inline constexpr StoreKey<Json> kTodayFirstLoginTime{"todayFirstLoginTime"};
inline constexpr StoreKey<Json> kNeedHotUpdate{"needHotUpdate"};
inline constexpr StoreKey<Json> kNeedUmengUpdate{"needUmengUpdate"};
// The trailing underscore marks the start of a family of names. A new key must avoid every name
// that begins with adtimes_, not just this text; the same goes for did_pay_ below.
inline constexpr StoreKey<Json> kAdTimesPrefix{"adtimes_"};
inline constexpr StoreKey<Json> kDidPayPrefix{"did_pay_"};
// This full name also falls under the prefix did_pay_: the prefix followed by rmb gives exactly
// did_pay_rmb.
inline constexpr StoreKey<Json> kDidPayRmb{"did_pay_rmb"};
inline constexpr StoreKey<Json> kSmsPayErrorScore{"smsPayErrorScore"};
inline constexpr StoreKey<Json> kDefaultPayType{"default_pay_type"};
inline constexpr StoreKey<Json> kTodayDidPay{"todayDidPay"};
inline constexpr StoreKey<Json> kDidBuyDayLimitDegreesArr{"didBuyDayLimitDegreesArr"};
inline constexpr StoreKey<Json> kDidBuyDayLimitCountArr{"didBuyDayLimitCountArr"};
inline constexpr StoreKey<Json> kDidBuyMonthLimitDegreesArr{"didBuyMonthLimitDegreesArr"};
// The stored name starts with a k, unlike its three siblings. Removing it would list a different
// name and leave this one unreserved.
inline constexpr StoreKey<Json> kDidBuyMonthLimitCountArr{"kDidBuyMonthLimitCountArr"};
inline constexpr StoreKey<Json> kMonthLinitOverTime{"monthLinitOverTime"};
inline constexpr StoreKey<Json> kLimitPayTypes{"limitPayTypes"};
// Ends in an underscore although the constant does not say Prefix; adAwardedDict below has none.
inline constexpr StoreKey<Json> kAdExposureDict{"adExposureDict_"};
inline constexpr StoreKey<Json> kAdAwardedDict{"adAwardedDict"};

}  // namespace reserved

}  // namespace sg
