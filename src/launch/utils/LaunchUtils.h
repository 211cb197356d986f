#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sg::launch {

/// A dotted version as one number, two digits a part: "1.2.1" is 10201. Codes can be compared only between
/// versions that have as many parts and agree in `hasLetter`.
struct VersionCode {
  double code = 0;
  /// Some part was no number, and counted as the code of its first character.
  bool hasLetter = false;

  bool operator==(const VersionCode&) const = default;
};

/// Nothing for a version with an empty part.
std::optional<VersionCode> versionToCode(std::string_view version);

using WeightMap = std::map<std::string, double>;

/// One key, drawn in proportion to its weight; nothing when no weight is positive.
std::optional<std::string> getRandomWithWeightMap(const WeightMap& map);

}  // namespace sg::launch
