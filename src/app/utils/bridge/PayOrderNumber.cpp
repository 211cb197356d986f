/*
 * Joins the current time and a random number padded to six digits: 42 gives "000042".
 */
#include "app/utils/bridge/PayOrderNumber.h"

#include <fmt/format.h>

#include "app/utils/XKTime.h"
#include "engine/base/Random.h"

namespace sg {

std::string getOrderRandNum() {
  return fmt::format("{}{:06}", XKTime::GetCurrentTime(), gRandom->integer(0, 999999));
}

}  // namespace sg
