#include "launch/models/viduva/ViduvaVersion.h"

#include <fmt/core.h>

#include "engine/base/FileIo.h"
#include "engine/base/Strings.h"
#include "engine/files/Files.h"

namespace sg::launch {

std::string getViduvaDirectory() {
  return gFiles->getWritablePath() + "viduva/";
}

std::string getViduvaVersionPath() {
  return getViduvaDirectory() + kViduvaInfoName;
}

std::optional<ViduvaVersion> ViduvaVersion::read(const std::string& path) {
  const auto fields = split(readFile(path).value_or(""), ",");
  const auto resVersion = fields.size() >= 2 ? parseInteger(fields[1]) : std::nullopt;
  if (!resVersion) return std::nullopt;
  return ViduvaVersion{.appVersion = fields[0], .resVersion = *resVersion};
}

std::string ViduvaVersion::toText() const {
  return fmt::format("{},{}", appVersion, resVersion);
}

}  // namespace sg::launch
