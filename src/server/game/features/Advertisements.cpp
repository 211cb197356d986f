#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"

namespace sg::server {
namespace {

constexpr int kNoBoxLeft = 2700;
constexpr int kDefaultDailyLimit = 10;
constexpr std::string_view kFallbackGroup = "a";

struct AirBoxState {
  static constexpr std::string_view kName = "air_box";

  Daily<int> taken;

  void fields(auto field) { field("taken", taken); }
};

struct AirBoxRow {
  int gteTotal = 0;
  int weight = 0;
  std::vector<Reward> rewards;

  void fields(auto field) {
    field("gte_total", gteTotal);
    field("weight", weight);
    field("reward_list", rewards);
  }
};

/// What the game offers at the day's `boxNumber`-th box: the rows of the player's group, in order, up to the
/// first that belongs to a box after the next; failing those, the rows of group "a" read the same way. The draw
/// keeps to them, so that the box pays nothing that its offer did not show.
std::vector<AirBoxRow> offeredRows(Call& call, int boxNumber) {
  for (const std::string& groupTag : {call.player().groupTag, std::string(kFallbackGroup)}) {
    std::vector<AirBoxRow> offered;
    for (AirBoxRow& row : call.rowsOfTag<AirBoxRow>("air_box", groupTag)) {
      if (row.gteTotal > boxNumber + 1) break;
      offered.push_back(std::move(row));
    }
    if (!offered.empty()) return offered;
  }
  return {};
}

Answer openAd(Call& call) {
  return Json{{"ad_total", ++call.player().adTotal}};
}

Answer rcAirBoxReward(Call& call) {
  int& taken = call.state<AirBoxState>().taken.on(call.today());
  if (taken >= call.setting("air_box", "daily_limit", kDefaultDailyLimit)) return refuse(kNoBoxLeft);
  ++taken;

  const auto rows = offeredRows(call, taken);
  const AirBoxRow* box = call.draw(rows, &AirBoxRow::weight);
  if (!box) return refuse(code::kServerError);

  Player& player = call.player();
  player.receive(box->rewards);
  return Json{{"reward_list", writeFields(box->rewards)},
              {"amount", player.amount},
              {"diamond", player.diamond},
              {"rec_number", taken}};
}

}  // namespace

void addAdvertisements(Handlers& handlers) {
  handlers.on("OpenAd", openAd);
  handlers.on("RcAirBoxReward", rcAirBoxReward);
}

}  // namespace sg::server
