/*
 * Small helpers without state of their own, for splitting paths, turning versions into numbers and
 * drawing a weighted key.
 */
#include "launch/utils/LaunchUtils.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace sg::launch {
namespace {

// Looks only at what follows the last dot: "a.tar.gz" is judged by "gz", while "a." and "a.p-g"
// fail.
bool hasExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return false;
  return std::ranges::all_of(name.substr(dot + 1),
                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

// "/c.png" gives an empty string here, but nothing from getFilenameFromFullpath, which refuses a
// slash at the start.
std::optional<std::string> getPathFromFullpath(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || !hasExtension(path.substr(slash + 1))) return std::nullopt;
  return std::string(path.substr(0, slash));
}

std::optional<std::string> getFilenameFromFullpath(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || slash == 0 || !hasExtension(path.substr(slash + 1)))
    return std::nullopt;
  return std::string(path.substr(slash + 1));
}

std::optional<VersionCode> versionToCode(std::string_view version) {
  VersionCode result;
  for (const std::string& part : split(version, ".")) {
    if (part.empty()) return std::nullopt;
    const auto number = parseNumber(part);
    // "1.2.1" runs through 1, 102 and 10201. In "1.a" the letter counts as 97, which gives 197.
    result.code = result.code * 100 + number.value_or(static_cast<unsigned char>(part.front()));
    if (!number) result.hasLetter = true;
  }
  return result;
}

std::optional<std::string> getRandomWithWeightMap(const WeightMap& map) {
  std::vector<double> weights;
  // The weights are taken in the map's key order, so the drawn index leads back to its key: with a
  // at 1 and b at 3, index 1 is b.
  for (const auto& [key, weight] : map) weights.push_back(weight);
  const auto index = gRandom->weighted(weights);
  if (!index) return std::nullopt;
  return std::next(map.begin(), static_cast<ptrdiff_t>(*index))->first;
}

}  // namespace sg::launch
