#include "app/utils/RandomDraws.h"

#include <numeric>

#include "engine/base/Random.h"

namespace sg {

bool RandomWithPro(double percent) {
  return static_cast<double>(gRandom->integer(1, 100)) <= percent;
}

size_t RandomWithWeight(std::span<const double> weights, std::optional<double> total) {
  if (weights.empty()) return 0;
  double draw = gRandom->real(0, total > 0 ? *total : std::reduce(weights.begin(), weights.end()));
  for (size_t i = 0; i < weights.size(); ++i) {
    draw -= weights[i];
    if (draw < 0) return i + 1;
  }
  return 1;
}

std::optional<int> getRandomWithWeightMap(std::span<const double> weights) {
  const auto index = gRandom->weighted(weights);
  return index ? std::optional(static_cast<int>(*index) + 1) : std::nullopt;
}

}  // namespace sg
