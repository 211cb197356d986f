/*
 * Runs an activity in which signing in and drawing yield fragments of two kinds, and a full set is
 * exchanged for a prize letter. Both claims check that the activity is running, mark the day's
 * use, and pass their rewards through receive() to collect(), which changes the counts in
 * FragmentState. The replies are built afterwards from that same state.
 */
#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/GameCalendar.h"
#include "server/game/Handlers.h"
#include "server/game/features/FragmentState.h"
#include "server/game/features/MailState.h"

namespace sg::server {
namespace {

constexpr int kSignedToday = 2701;
constexpr int kAllDaysSigned = 2702;
constexpr int kActivityOver = 2703;
constexpr int kNoDrawLeft = 2704;

constexpr int kPhoneFragment = 110;
constexpr int kRedFragment = 111;
constexpr int64_t kDefaultTarget = 100;

struct SignRow {
  std::vector<Reward> rewards;

  void fields(auto field) { field("reward_list", rewards); }
};

struct Slot {
  int id = 0;
  int resId = 0;
  int count = 0;
  int weight = 0;

  void fields(auto field) {
    field("id", id);
    field("res_id", resId);
    field("count", count);
    field("weight", weight);
  }
};

struct PrizeRow {
  std::vector<Slot> slots;

  void fields(auto field) { field("reward_list", slots); }
};

/// Each player's activity runs for whole days from that of their registration; 0 when there is none.
int64_t endTime(Call& call) {
  const int64_t days = call.setting("fragment_draw", "days");
  // The day of registration counts as a whole one: with 7 days, someone who registers late on day
  // 1 is done when day 8 starts. A result of 0 lies in the past, so isOver() then holds.
  return days > 0 ? gameDayStart(call.player().regTp) + days * kSecondsPerDay : 0;
}

bool isOver(Call& call) {
  return call.now() >= endTime(call);
}

int64_t drawsLeft(Call& call) {
  if (isOver(call)) return 0;
  const int drawn = call.state<FragmentState>().draws.on(call.today());
  // The setting may fall below what was already drawn today, so the result is kept from going
  // negative.
  return std::max<int64_t>(call.setting("fragment_draw", "daily_draws") - drawn, 0);
}

/// A full set turns into its prize at once, which comes by mail.
void collect(Call& call, int& held, int64_t count, std::string_view targetKey, Letter prize) {
  const auto target = static_cast<int>(call.setting("fragment_draw", targetKey, kDefaultTarget));
  // The count refers to the stored state, and what exceeds the target stays: 95 held and 10 more
  // with a target of 100 send one letter and leave 5.
  held += static_cast<int>(count);
  if (held < target) return;
  held -= target;
  sendMail(call, prize);
}

/// Gold is the device's to pay.
void receive(Call& call, const Reward& reward) {
  auto& state = call.state<FragmentState>();
  if (reward.id == kPhoneFragment) {
    collect(call, state.phoneFragments, reward.count, "max_phone_fragment", Letter::PhonePrize);
  } else if (reward.id == kRedFragment) {
    collect(call, state.redFragments, reward.count, "max_amount_fragment", Letter::RedPacketPrize);
  }
}

Json fragmentData(Call& call) {
  const auto& state = call.state<FragmentState>();
  return {{"at_ft", state.redFragments},
          {"ph_ft", state.phoneFragments},
          {"end_tp", endTime(call)},
          {"rem_nb", drawsLeft(call)},
          {"reward_type", 1},
          {"sign_total", state.signTotal}};
}

Answer rcFragmentSign(Call& call) {
  auto& state = call.state<FragmentState>();
  bool& hasSigned = state.hasSigned.on(call.today());
  if (isOver(call)) return refuse(kActivityOver);
  if (hasSigned) return refuse(kSignedToday);
  // The row follows from the days signed, not from the calendar, so a missed day does not cost its
  // prize.
  const auto day = call.findRow<SignRow>("fragment_sign", "day", state.signTotal + 1);
  if (!day) return refuse(kAllDaysSigned);

  hasSigned = true;
  ++state.signTotal;
  for (const Reward& reward : day->rewards) receive(call, reward);
  return Json{{"sign_total", state.signTotal},
              {"ph_ft", state.phoneFragments},
              {"reward_list", writeFields(day->rewards)}};
}

Answer rcFragmentDrawReward(Call& call) {
  // Tested first because drawsLeft() is 0 after the end as well, which would give the wrong
  // refusal.
  if (isOver(call)) return refuse(kActivityOver);
  if (drawsLeft(call) == 0) return refuse(kNoDrawLeft);
  const auto rows = call.rows<PrizeRow>("fragment_draw_reward");
  // Only the first row's slots are drawn from; without a row there is nothing to draw, and the
  // call is refused.
  const Slot* slot = rows.empty() ? nullptr : call.draw(rows.front().slots, &Slot::weight);
  if (!slot) return refuse(code::kServerError);

  auto& state = call.state<FragmentState>();
  // Counted before the reply is built, so rem_nb leaves this draw out.
  ++state.draws.on(call.today());
  receive(call, {.id = slot->resId, .count = slot->count});
  return Json{{"id", slot->id},
              {"res_id", slot->resId},
              {"count", slot->count},
              {"rem_nb", drawsLeft(call)},
              {"ph_ft", state.phoneFragments},
              {"at_ft", state.redFragments}};
}

}  // namespace

void addFragments(Handlers& handlers) {
  handlers.onFetchData("fragment_draw", fragmentData);
  handlers.on("FetchFragmentDrawData", fragmentData);
  handlers.on("RcFragmentSign", rcFragmentSign);
  handlers.on("RcFragmentDrawReward", rcFragmentDrawReward);
}

}  // namespace sg::server
