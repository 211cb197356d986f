#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sg {

/// The game's source of chance: the same seed gives the same game everywhere. Not for secrets.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  /// A whole number from `low` to `high`, both included.
  int64_t integer(int64_t low, int64_t high);
  /// A number from `low` up to, but not including, `high`.
  double real(double low = 0, double high = 1);
  bool chance(double probability) { return real() < probability; }
  /// An index, drawn in proportion to its weight; none when no weight is positive.
  std::optional<size_t> weighted(std::span<const double> weights);

 private:
  uint64_t next();

  uint64_t state_;
};

inline Random* gRandom = nullptr;

}  // namespace sg
