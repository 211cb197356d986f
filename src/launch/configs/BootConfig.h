#pragma once

#include <cstdint>

namespace sg::launch {

/// The package's own version. A hot update is kept only when it was made for exactly this one.
inline constexpr char kAppVersion[] = "1.2";
/// The version of the resources in the package. The one in force is `gLaunch->kResVersion`.
inline constexpr int64_t kPackageResVersion = 102001;

/// The developer's switch for the launch log, the launch store's test values and the update overlay.
inline constexpr bool kIsDebug = false;

}  // namespace sg::launch
