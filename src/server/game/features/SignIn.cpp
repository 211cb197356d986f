/*
 * Lets a player sign once a game day for a draw on a wheel, and pays further rewards when his
 * total of signs reaches certain marks. The daily sign raises signTotal in Player, and that number
 * both chooses the wheel and opens the cumulative rewards. SignState keeps only what has been used
 * up: the day's sign and the totals already paid.
 */
#include <algorithm>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"

namespace sg::server {
namespace {

constexpr int kAlreadySigned = 510;
constexpr int kRewardNotDue = 511;
constexpr int kRewardClaimed = 512;
constexpr int kActivityEnded = 513;

struct SignState {
  static constexpr std::string_view kName = "sign";

  Daily<bool> hasSigned;
  /// The totals whose cumulative rewards are paid.
  std::set<int> claimedTotals;

  void fields(auto field) {
    field("has_signed", hasSigned);
    field("claimed_totals", claimedTotals);
  }
};

struct SectorRow {
  int gteTotal = 0;
  int index = 0;
  int weight = 0;
  std::vector<Reward> rewards;

  void fields(auto field) {
    field("gte_total", gteTotal);
    field("index", index);
    field("weight", weight);
    field("reward_list", rewards);
  }
};

struct ActivityRow {
  int64_t amount = 0;

  void fields(auto field) { field("amount", amount); }
};

/// The sectors of the highest tier that the player's sign total has reached.
std::vector<SectorRow> wheelOf(Call& call) {
  auto sectors = call.rows<SectorRow>("sign");
  int tier = 0;
  for (const SectorRow& sector : sectors) {
    if (sector.gteTotal <= call.player().signTotal) tier = std::max(tier, sector.gteTotal);
  }
  // With tiers 0, 7 and 30, a total of 12 keeps the sectors of tier 7 alone, not those of 0 as
  // well.
  std::erase_if(sectors, [tier](const SectorRow& sector) { return sector.gteTotal != tier; });
  return sectors;
}

Answer rcSignReward(Call& call) {
  bool& hasSigned = call.state<SignState>().hasSigned.on(call.today());
  if (hasSigned) return refuse(kAlreadySigned);
  hasSigned = true;

  Player& player = call.player();
  // Counted before the wheel is chosen, so the sign that completes a tier is already drawn from
  // that tier.
  ++player.signTotal;
  const auto wheel = wheelOf(call);
  const SectorRow* won = call.draw(wheel, &SectorRow::weight);
  // The flag and the total have changed by now, but a refusal keeps nothing, so the day's sign
  // isn't lost.
  if (!won || won->rewards.empty()) return refuse(code::kServerError);

  const int64_t prize = won->rewards.front().count;
  player.addAmount(prize);
  return Json{{"amount", player.amount},
              {"add_amount", prize},
              {"sign_total", player.signTotal},
              {"index", won->index}};
}

Answer rcSignActivityReward(Call& call) {
  Player& player = call.player();
  const int total = call["sign_rec_lv"].get(0);
  const auto row = call.findRow<ActivityRow>("sign_activity", "total", total);
  if (!row) return refuse(code::kMalformed);
  // The period runs from each player's own registration. With a setting of 100, second 99 still
  // pays and second 100 doesn't.
  if (call.now() >= player.regTp + call.setting("sign_activity", "activity_reg_expire_sec")) {
    return refuse(kActivityEnded);
  }
  if (player.signTotal < total) return refuse(kRewardNotDue);
  // The insert fails for a total that is already paid. Totals are independent, so claiming 7
  // leaves 3 open.
  if (!call.state<SignState>().claimedTotals.insert(total).second) return refuse(kRewardClaimed);

  player.addAmount(row->amount);
  return Json{{"amount", player.amount}, {"add_amount", row->amount}, {"sign_total_lv", total}};
}

Json signPart(Call& call) {
  return {{"sign_total", call.player().signTotal},
          {"sign_act_rec_list", call.state<SignState>().claimedTotals}};
}

}  // namespace

void addSignIn(Handlers& handlers) {
  handlers.on("RcSignReward", rcSignReward);
  handlers.on("RcSignActivityReward", rcSignActivityReward);
  handlers.onFetchData("sign", signPart);
}

}  // namespace sg::server
