/*
 * Turns one 64-bit state into integers, reals and weighted picks. Each draw advances that state,
 * so adding or reordering calls changes all later results for the same seed.
 */
#include "engine/base/Random.h"

#include <algorithm>

namespace sg {

// SplitMix64.
uint64_t Random::next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int64_t Random::integer(int64_t low, int64_t high) {
  // An empty or single-value range uses up no draw.
  if (high <= low) return low;
  // Unsigned arithmetic can't overflow. From 1 to 6 the count is 6; the full int64_t range wraps
  // it to 0, and the raw bits serve as they are.
  const uint64_t count = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
  return static_cast<int64_t>(static_cast<uint64_t>(low) + (count == 0 ? next() : next() % count));
}

double Random::real(double low, double high) {
  // The top 53 bits fit a double exactly and scale to 0 up to just under 1.
  return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
}

// Walks the weights until the roll drops below zero. With {1, 0, 3} a roll of 2 becomes 1, then
// -2, and gives index 2. Should rounding leave the roll at zero or above, the last positive weight
// wins.
std::optional<size_t> Random::weighted(std::span<const double> weights) {
  double total = 0;
  for (const double weight : weights) total += std::max(weight, 0.0);

  double roll = real(0, total);
  std::optional<size_t> drawn;
  for (size_t i = 0; i < weights.size() && roll >= 0; ++i) {
    if (weights[i] <= 0) continue;
    drawn = i;
    roll -= weights[i];
  }
  return drawn;
}

}  // namespace sg
