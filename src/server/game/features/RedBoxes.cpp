#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"
#include "server/game/features/RedBoxState.h"

namespace sg::server {
namespace {

constexpr int kNoBoxOwned = 94;
constexpr int kNoSuchBand = 2600;
constexpr int kBandUsedUp = 2601;
constexpr int kTooManyOwned = 2602;

constexpr int kSeatCount = 16;

/// A row of "dp_box".
struct Band {
  int firstLevel = 0;
  int limit = 0;
  int64_t minAmount = 0;
  int64_t maxAmount = 0;

  void fields(auto field) {
    field("rg_lv", firstLevel);
    field("limit", limit);
    field("min_amount", minAmount);
    field("max_amount", maxAmount);
  }
};

std::optional<Band> bandOf(Call& call, int level) {
  std::optional<Band> found;
  for (const Band& band : call.rows<Band>("dp_box")) {
    if (band.firstLevel > level) break;
    found = band;
  }
  return found;
}

/// The request's level may be ahead of the latest upload, but it can't reopen a band that the player has
/// left.
std::optional<Band> bandOfRequest(Call& call) {
  const int level = call["lv"].get(0);
  return level < 1 ? std::nullopt : bandOf(call, std::max(level, call.player().level));
}

bool isCounted(const RedBoxState& boxes, std::optional<int64_t> id) {
  return id && std::ranges::find(boxes.counted, *id) != boxes.counted.end();
}

Answer addAirAmount(Call& call) {
  const auto band = bandOfRequest(call);
  if (!band) return refuse(kNoSuchBand);

  // A refusal keeps nothing, so a box that was counted was accepted.
  auto& boxes = call.state<RedBoxState>();
  const auto id = call["id"].as<int64_t>();
  if (isCounted(boxes, id)) return {};
  if (++boxes.fallen[band->firstLevel] > band->limit) return refuse(kBandUsedUp);
  if (++boxes.owned > kSeatCount) return refuse(kTooManyOwned);
  if (id) boxes.counted.push_back(*id);
  return {};
}

Answer rcAirAmountReward(Call& call) {
  const auto band = bandOfRequest(call);
  if (!band) return refuse(code::kMalformed);
  auto& boxes = call.state<RedBoxState>();
  if (--boxes.owned < 0) return refuse(kNoBoxOwned);
  // A box of a restored board has an id that no report named: it stands for the oldest of those reported.
  if (const auto id = call["id"].as<int64_t>(); isCounted(boxes, id)) std::erase(boxes.counted, *id);
  while (std::ssize(boxes.counted) > boxes.owned) boxes.counted.erase(boxes.counted.begin());

  const int64_t fen = call.random().integer(band->minAmount, std::max(band->minAmount, band->maxAmount));
  call.player().addAmount(fen);
  return Json{{"amount", call.player().amount}, {"add_amount", fen}};
}

Json airAmountPart(Call& call) {
  auto& boxes = call.state<RedBoxState>();
  const auto band = bandOf(call, call.player().level);
  return {{"total", band ? boxes.fallen[band->firstLevel] : 0}, {"own_total", boxes.owned}};
}

}  // namespace

void addRedBoxes(Handlers& handlers) {
  handlers.on("AddAirAmount", addAirAmount);
  handlers.on("RcAirAmountReward", rcAirAmountReward);
  handlers.onFetchData("air_amount", airAmountPart);
}

}  // namespace sg::server
