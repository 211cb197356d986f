#pragma once

#include <bit>
#include <cstdint>

namespace sg {

/// A second copy of a number, in a form that a search of memory for the number won't find.
class SealedNumber {
 public:
  void seal(double value) { bits_ = std::rotl(std::bit_cast<uint64_t>(value) ^ kMask, kTurn); }
  double value() const { return std::bit_cast<double>(std::rotr(bits_, kTurn) ^ kMask); }

 private:
  static constexpr uint64_t kMask = 0x5d1e'a7c3'9b46'f028;
  static constexpr int kTurn = 23;

  uint64_t bits_ = std::rotl(kMask, kTurn);
};

}  // namespace sg
