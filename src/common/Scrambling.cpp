/*
 * Encoding and decoding share one loop and differ only in the direction of the shift.
 */
#include "common/Scrambling.h"

namespace sg {
namespace {

std::string shiftByKey(std::string_view data, std::string_view key, int direction) {
  std::string shifted(data);
  // An empty key would make the modulo below divide by zero.
  if (key.empty()) return shifted;
  for (size_t i = 0; i < shifted.size(); ++i) {
    // The cast wraps around: byte 250 plus key byte 10 gives 4, and 4 minus 10 gives 250 again.
    shifted[i] = static_cast<char>(shifted[i] + direction * key[i % key.size()]);
  }
  return shifted;
}

}  // namespace

std::string encodeByteData(std::string_view data, std::string_view key) {
  return shiftByKey(data, key, +1);
}

std::string decodeByteData(std::string_view data, std::string_view key) {
  return shiftByKey(data, key, -1);
}

}  // namespace sg
