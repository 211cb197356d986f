/*
 * Turns numbers from the shared generator `gRandom` into yes-or-no and weighted draws. Positions
 * count from 1, which the map templates in the header undo before they step to a key.
 */
#include "app/utils/RandomDraws.h"

#include <cmath>
#include <cstdint>
#include <numeric>

#include "engine/base/Random.h"

namespace sg {

bool RandomWithPro(double percent) {
  return static_cast<double>(gRandom->integer(1, 100)) <= percent;
}

WeightedDraw RandomWithWeight(std::span<const double> weights, std::optional<double> total) {
  if (weights.empty()) return {};
  WeightedDraw result{.index = 1,
                      .total = total.value_or(0) != 0 ? *total : std::reduce(weights.begin(), weights.end())};
  const auto parts = static_cast<int64_t>(std::floor(result.total));
  if (parts < 1) return result;
  const auto draw = static_cast<double>(gRandom->integer(1, parts));
  double sum = 0;
  // Weights 2, 3 and 5 make 10 parts: a draw of 5 passes the first sum, 2, and stops at the
  // second, 5, which gives position 2.
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum >= draw) {
      result.index = i + 1;
      break;
    }
  }
  return result;
}

std::optional<int> getRandomWithWeightMap(std::span<const double> weights) {
  const auto index = gRandom->weighted(weights);
  return index ? std::optional(static_cast<int>(*index) + 1) : std::nullopt;
}

}  // namespace sg
