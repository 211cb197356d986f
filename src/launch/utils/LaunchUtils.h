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

// A file's path split at its last "/". Both answer nothing unless the last part ends in an extension: a dot
// and at least one letter or digit, as in "a/b.png".
/// "a/b" of "a/b/c.png"; nothing without a "/".
std::optional<std::string> getPathFromFullpath(std::string_view path);
/// "c.png" of "a/b/c.png"; nothing unless something stands before its "/".
std::optional<std::string> getFilenameFromFullpath(std::string_view path);

using WeightMap = std::map<std::string, double>;

/// One key, drawn in proportion to its weight; nothing when no weight is positive.
std::optional<std::string> getRandomWithWeightMap(const WeightMap& map);

}  // namespace sg::launch
