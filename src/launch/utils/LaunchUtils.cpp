#include "launch/utils/LaunchUtils.h"

#include <iterator>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace sg::launch {

std::optional<VersionCode> versionToCode(std::string_view version) {
  VersionCode result;
  for (const std::string& part : split(version, ".")) {
    if (part.empty()) return std::nullopt;
    const auto number = parseNumber(part);
    result.code = result.code * 100 + number.value_or(static_cast<unsigned char>(part.front()));
    if (!number) result.hasLetter = true;
  }
  return result;
}

std::optional<std::string> getRandomWithWeightMap(const WeightMap& map) {
  std::vector<double> weights;
  for (const auto& [key, weight] : map) weights.push_back(weight);
  const auto index = gRandom->weighted(weights);
  if (!index) return std::nullopt;
  return std::next(map.begin(), static_cast<ptrdiff_t>(*index))->first;
}

}  // namespace sg::launch
