#pragma once

#include <string_view>

// The names of the stored values that a tester sets on the desktop to steer the launch. Only the download's
// starting percentage is read (`kTestTimeOut`); no road of the launch reads the other five.
namespace sg::launch::LauchTestKey {

inline constexpr std::string_view TestTimeOut = "TestTimeOut";
inline constexpr std::string_view TestVersion = "TestVersion";
inline constexpr std::string_view TestVersionData = "TestVersionData";
inline constexpr std::string_view TestVersionInfo = "TestVersionInfo";
inline constexpr std::string_view TestVersionInfoData = "TestVersionInfoData";
inline constexpr std::string_view TestWifi = "TestWifi";

}  // namespace sg::launch::LauchTestKey
