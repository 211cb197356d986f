#include "FuzzTargets.h"

// One executable for each target; the build names the target's function.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return sg::fuzz::SIXTEEN_FUZZ_TARGET(data, size);
}
