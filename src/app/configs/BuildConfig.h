#pragma once

#include <cstdint>
#include <string>

namespace sg {

/// Set from the executable when the application starts, so that release and debug builds share every library.
/// Off, it turns on the log files, the test clock, the parameter overrides and the debug alerts.
inline bool kIsRelease = true;

/// The payment server's address. Empty as the application starts; the user defaults give it the one that
/// they hold, when they hold one.
inline std::string PayBaseUrl;

/// Debug builds show every payment report as a toast.
inline constexpr bool kToastPayError = false;

/// Runs the no-threshold activity without a server: an hour long, on built-in tasks, its fetch and claims
/// answered by the game itself.
inline constexpr bool kWumkLocalTest = false;

/// Seconds after a scene has entered during which its back key is ignored.
inline constexpr int64_t gBackAfterTime = 1;

}  // namespace sg
