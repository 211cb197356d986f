#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace sg {

/// True so many times in a hundred.
bool RandomWithPro(double percent);

/// A position, from 1, drawn in proportion to its weight; 0 for an empty list. A draw that no weight covers,
/// because all are 0 or `total` is above their sum, goes to the first.
size_t RandomWithWeight(std::span<const double> weights, std::optional<double> total = std::nullopt);

/// The same draw, but none when no weight is positive.
std::optional<int> getRandomWithWeightMap(std::span<const double> weights);

/// A key, drawn in proportion to its weight.
template <class Key, class Weight>
std::optional<Key> getRandomWithWeightMap(const std::map<Key, Weight>& map) {
  std::vector<double> weights;
  weights.reserve(map.size());
  for (const auto& [key, weight] : map) weights.push_back(weight);
  const auto position = getRandomWithWeightMap(weights);
  return position ? std::optional(std::next(map.begin(), *position - 1)->first) : std::nullopt;
}

}  // namespace sg
