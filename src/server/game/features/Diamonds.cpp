#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"

namespace sg::server {
namespace {

constexpr int kUnknownReason = 2103;
constexpr int kDebugReason = 999;
constexpr int64_t kLargestChange = 1'000'000;

Answer diamondBalance(Call& call) {
  return Json{{"diamond", call.player().diamond}};
}

/// A positive reason is a video that pays diamonds, a negative one a purchase.
Answer updateDiamond(Call& call) {
  const int reason = call["event"].get(0);
  const auto change = call["add_val"].as<int64_t>();
  // A part of a diamond is no change that the balance can take.
  const auto asked = call["add_val"].as<double>();
  if (!change || asked != static_cast<double>(*change) || *change > kLargestChange ||
      *change < -kLargestChange)
    return refuse(code::kMalformed);
  if (reason == 0 || (reason == kDebugReason && !call.isEmbedded())) return refuse(kUnknownReason);
  if (reason < 0 && *change > 0) return refuse(code::kMalformed);

  call.player().diamond += *change;
  return diamondBalance(call);
}

}  // namespace

void addDiamonds(Handlers& handlers) {
  handlers.on("UpdateDiamond", updateDiamond);
  handlers.on("FetchDiamondData", diamondBalance);
}

}  // namespace sg::server
