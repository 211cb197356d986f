/*
 * Pays an amount for each video watched, along a ladder of rungs from the prize table. The day's
 * view count is the index of the next rung, and the rung that is paid sets the wait before the
 * next claim. Both messages report through standing().
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"

namespace sg::server {
namespace {

constexpr int kNoViewLeft = 541;
constexpr int kCoolingDown = 542;

constexpr std::string_view kLadder = "cornucopia";

struct CornucopiaDay {
  int views = 0;

  void fields(auto field) { field("views", views); }
};

struct CornucopiaState {
  static constexpr std::string_view kName = "cornucopia";

  Daily<CornucopiaDay> day;
  // Kept outside the day's record, so a wait can run on into the next day while the views are
  // counted anew.
  int64_t coolDownEnd = 0;

  void fields(auto field) {
    field("day", day);
    field("rec_tp", coolDownEnd);
  }
};

struct Rung {
  int times = 0;
  int64_t rdvalue = 0;
  int64_t cdSec = 0;

  void fields(auto field) {
    field("times", times);
    field("rdvalue", rdvalue);
    field("cd_sec", cdSec);
  }
};

/// A rung for each of the day's videos, from the first.
std::vector<Rung> ladderOf(Call& call) {
  auto rungs = call.rows<Rung>(kLadder);
  // The view count is used as an index, so the rungs must stand in the order of their times,
  // whatever the table's order.
  std::ranges::sort(rungs, {}, &Rung::times);
  return rungs;
}

Json standing(Call& call) {
  const int64_t rungs = static_cast<int64_t>(ladderOf(call).size());
  const int views = call.state<CornucopiaState>().day.on(call.today()).views;
  // If the table shrinks to 3 rungs after 4 views, the difference is -1, and 0 is sent.
  return {{"rem_number", std::max<int64_t>(rungs - views, 0)},
          {"rec_tp", call.state<CornucopiaState>().coolDownEnd}};
}

/// Pays the rung that today's views have reached, and starts its wait.
Answer rcCornucopiaReward(Call& call) {
  const auto rungs = ladderOf(call);
  auto& state = call.state<CornucopiaState>();
  int& views = state.day.on(call.today()).views;
  // This check also keeps the index below within the ladder: with 5 rungs, views runs from 0 to 4
  // there.
  if (views >= static_cast<int>(rungs.size())) return refuse(kNoViewLeft);
  if (call.now() < state.coolDownEnd) return refuse(kCoolingDown);

  const Rung& rung = rungs[static_cast<size_t>(views)];
  ++views;
  state.coolDownEnd = call.now() + rung.cdSec;
  call.player().addAmount(rung.rdvalue);

  Json reply = standing(call);
  reply["amount"] = call.player().amount;
  reply["add_amount"] = rung.rdvalue;
  return reply;
}

}  // namespace

void addCornucopia(Handlers& handlers) {
  handlers.on("FetchCornucopiaData", standing);
  handlers.on("RcCornucopiaReward", rcCornucopiaReward);
}

}  // namespace sg::server
