#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "launch/configs/BootConfig.h"

// "Viduva" is the hot update: newer resources, installed over the package's without a new package.
namespace sg::launch {

inline constexpr char kViduvaInfoName[] = "ViduvaInfo.txt";
/// The installed list in the hot-update root, and the list of verified downloads in the temporary folder.
inline constexpr char kFlistTextName[] = "flist.txt";

/// The hot-update root, ending in "/".
std::string getViduvaDirectory();
/// The root's record of its version. It is written last, and so marks a complete install.
std::string getViduvaVersionPath();

/// Which hot update a folder holds. Its text is "1.2,102002".
struct ViduvaVersion {
  std::string appVersion = kAppVersion;
  int64_t resVersion = 0;

  static std::optional<ViduvaVersion> read(const std::string& path);
  std::string toText() const;

  bool operator==(const ViduvaVersion&) const = default;
};

}  // namespace sg::launch
