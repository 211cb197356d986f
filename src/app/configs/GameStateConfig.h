#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/store/StoreKey.h"

namespace sg {

inline constexpr char kUserDefaultFileName[] = "gp_uf1001.data";
inline constexpr char kTodayDataFileName[] = "gp_td1001.data";
inline constexpr char kOnlineConfigFileName[] = "gp_ol1001.data";

// The user defaults that several features share. All others are declared beside their user.
inline constexpr StoreKey<int64_t> kPid{"pid"};
inline constexpr StoreKey<std::string> kUuid{"uuid"};
inline constexpr StoreKey<std::string> kPhUuid{"phUuid"};
inline constexpr StoreKey<std::string> kPhone{"phone"};
inline constexpr StoreKey<std::string> kPassword{"password"};
inline constexpr StoreKey<std::string> kToken{"token"};
inline constexpr StoreKey<std::string> kNickname{"nickname"};
inline constexpr StoreKey<int> kSex{"sex"};
inline constexpr StoreKey<std::string> kUserProperty{"userProperty"};
inline constexpr StoreKey<int64_t> kRegisterTime{"registerTime"};
inline constexpr StoreKey<int> kLoginType{"loginType"};
inline constexpr StoreKey<std::string> kLocation{"location"};
/// The sequence number of analytics events.
inline constexpr StoreKey<int64_t> kStnumber{"stnumber"};
inline constexpr StoreKey<bool> kFirstEnterHomeFlag{"kFirstEnterHomeFlag"};

inline constexpr StoreKey<bool> kSoundState{"soundState", true};
inline constexpr StoreKey<bool> kBgMusicState{"bgMusicState", true};
inline constexpr StoreKey<bool> kVibrationState{"vibrationState", true};
inline constexpr StoreKey<bool> kClickDiscard{"clickDiscard"};
inline constexpr StoreKey<bool> kChatState{"chatState", true};

inline constexpr StoreKey<std::vector<int>> kTutorialIds{"tutorialIds"};
inline constexpr StoreKey<bool> kIsGuideFinish{"isGuideFinish"};
inline constexpr StoreKey<bool> kIsAllGuideFinish{"isAllGuideFinish"};
inline constexpr StoreKey<std::map<int, bool>> kGuideProgress{"guideProgress"};

/// Nothing in the game writes it; a save that holds it gives `PayBaseUrl` its value.
inline constexpr StoreKey<std::string> kPayBaseUrl{"payBaseUrl"};

// Switches of debug builds.
inline constexpr StoreKey<bool> kIsShowFPS{"isShowFPS"};
inline constexpr StoreKey<int> kDebugChannelId{"debugChannelId"};
inline constexpr StoreKey<bool> kDebugLaunchFromCenter{"debugLaunchFromCenter"};

}  // namespace sg
