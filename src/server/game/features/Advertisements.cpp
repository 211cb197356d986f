#include <vector>

#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"

namespace sg::server {
namespace {

constexpr int kNoBoxLeft = 2700;
constexpr int kDefaultDailyLimit = 10;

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

Answer openAd(Call& call) {
  return Json{{"ad_total", ++call.player().adTotal}};
}

Answer rcAirBoxReward(Call& call) {
  int& taken = call.state<AirBoxState>().taken.on(call.today());
  if (taken >= call.setting("air_box", "daily_limit", kDefaultDailyLimit)) return refuse(kNoBoxLeft);
  ++taken;

  const auto rows = call.rows<AirBoxRow>("air_box");
  const AirBoxRow* box =
      call.draw(rows, [&](const AirBoxRow& row) { return row.gteTotal <= taken ? row.weight : 0; });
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
