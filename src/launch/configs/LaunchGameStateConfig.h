#pragma once

#include <cstdint>
#include <string>

#include "common/store/StoreKey.h"
#include "engine/base/Json.h"
#include "launch/configs/LaunchTestKeyConfig.h"

// What the launch store holds.
namespace sg::launch {

inline constexpr char kLaunchUserDefaultFileName[] = "gp_lf.data";

inline constexpr StoreKey<int64_t> kLaunchDeviceNo{"kLaunchDeviceNo"};
inline constexpr StoreKey<bool> kLuanchSplashOpen{"splashOpen"};
inline constexpr StoreKey<std::string> kLaunchLogHttpUrl{"kLaunchLogHttpUrl"};

// The downloaded data sets, and the server path that they came from.
inline constexpr StoreKey<std::string> kSrvPath{"kSrvPath"};
inline constexpr StoreKey<int64_t> kDataVerNum{"kDataVerNum"};
inline constexpr StoreKey<int64_t> kCustVerNum{"kCustVerNum"};
inline constexpr StoreKey<Json> kCustDatas{"kCustDatas"};

// For the statistics. The application hands back the player's two ids once it knows them.
inline constexpr StoreKey<int64_t> kLuanchClientActivateTime{"clientActivateTime"};
inline constexpr StoreKey<int64_t> kLuanchOnlineTime{"onlineTime"};
inline constexpr StoreKey<int64_t> kLuanchStnumber{"stnumber"};
inline constexpr StoreKey<int64_t> kLuanchUid{"uid"};
inline constexpr StoreKey<std::string> kLuanchUuid{"uuid"};

/// The percentage from which the desktop's simulated package download starts.
inline constexpr StoreKey<double> kTestTimeOut{LauchTestKey::TestTimeOut, 100};

// These count only while `kIsDebug` is on. The first is the server path that the debug panel chose.
inline constexpr StoreKey<std::string> kLaunchSrvPath{"kLaunchSrvPath"};
inline constexpr StoreKey<int> kDebugChannelId{"debugChannelId"};
inline constexpr StoreKey<size_t> kDebugDownloadFailIndex1{"debugDownloadFailIndex1"};
inline constexpr StoreKey<size_t> kDebugDownloadFailIndex2{"debugDownloadFailIndex2"};
inline constexpr StoreKey<double> kDebugMinDownloadDuration{"debugMinDownloadDuration"};
inline constexpr StoreKey<double> kDebugGetVersionDuration{"debugGetVersionDuration"};
inline constexpr StoreKey<bool> kDebugIsShowViduvaDebugInfo{"debugIsShowViduvaDebugInfo"};

}  // namespace sg::launch
