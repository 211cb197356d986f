#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace sg {

/// True so many times in a hundred.
bool RandomWithPro(double percent);

struct WeightedDraw {
  /// From 1; 0 for an empty list.
  size_t index = 0;
  /// What the draw was out of: the caller's, or the sum of the weights.
  double total = 0;
};

/// A position drawn in proportion to its weight, out of `total` whole parts. A draw that no weight covers,
/// because all are 0 or `total` is above their sum, goes to the first.
WeightedDraw RandomWithWeight(std::span<const double> weights, std::optional<double> total = std::nullopt);

template <class Key>
struct KeyedDraw {
  /// None when no weight is positive.
  std::optional<Key> key;
  double total = 0;
};

/// A key drawn in proportion to its weight, and the sum of the weights.
template <class Key, class Weight>
KeyedDraw<Key> RandomWithWeightMap(const std::map<Key, Weight>& map) {
  std::vector<double> weights;
  weights.reserve(map.size());
  double sum = 0;
  for (const auto& [key, weight] : map) {
    weights.push_back(static_cast<double>(weight));
    sum += static_cast<double>(weight);
  }
  if (sum == 0) return {};
  const WeightedDraw draw = RandomWithWeight(weights, sum);
  return {.key = std::next(map.begin(), static_cast<std::ptrdiff_t>(draw.index) - 1)->first, .total = sum};
}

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
