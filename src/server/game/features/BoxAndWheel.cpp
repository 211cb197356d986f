/*
 * Pays out two activities: a box that draws an amount between the bounds of a weighted row, and a
 * wheel that draws a sector with a fixed prize. Both go through Stock, which works out from the
 * settings and the stored usage whether a use is open. A claim spends the use first, then draws,
 * then pays, so the reply already shows the use as gone.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"

namespace sg::server {
namespace {

constexpr int kBoxEnded = 530;
constexpr int kNoUseLeft = 531;
constexpr int kCoolingDown = 532;
constexpr int kWheelEnded = 533;

// Each names a table of prizes, a row of "setting" and a part of the login data.
constexpr std::string_view kBox = "amount_box";
constexpr std::string_view kWheel = "luck_draw";

struct Usage {
  int64_t uses = 0;
  int64_t coolDownEnd = 0;

  void fields(auto field) {
    field("uses", uses);
    field("rec_tp", coolDownEnd);
  }
};

struct UsageState {
  static constexpr std::string_view kName = "box_and_wheel";

  Usage box;
  Usage wheel;

  void fields(auto field) {
    field("box", box);
    field("wheel", wheel);
  }
};

/// The uses of the box or the wheel: a number to begin with, and after those one at a time as it recovers.
class Stock {
 public:
  // The usage is a reference into the call's state, so spend() changes what will be saved, and a
  // Stock must not outlive its call. Any name but kBox gets the wheel's usage.
  Stock(Call& call, std::string_view name)
      : call_(call),
        name_(name),
        usage_(name == kBox ? call.state<UsageState>().box : call.state<UsageState>().wheel) {}

  /// 0, or the code that says why there is no use now.
  int spend() {
    if (call_.now() >= endTime()) return name_ == kBox ? kBoxEnded : kWheelEnded;
    if (usesLeft() == 0) return kNoUseLeft;
    if (call_.now() < usage_.coolDownEnd) return kCoolingDown;

    ++usage_.uses;
    usage_.coolDownEnd = call_.now() + call_.setting(name_, "cd_sec");
    return 0;
  }

  /// The login's part calls the time of recovery by another name than the replies do.
  Json toJson(std::string_view recoveryField = "recover_tp") const {
    return {{"rem_number", usesLeft()},
            {"end_tp", endTime()},
            {"rec_tp", usage_.coolDownEnd},
            {recoveryField, recoveryTime()}};
  }

 private:
  int64_t endTime() const { return call_.player().regTp + call_.setting(name_, "activity_reg_expire_sec"); }
  int64_t recoveryTime() const { return usage_.coolDownEnd + call_.setting(kBox, "recover_sec"); }
  // With an init_number of 3, one use leaves 2. Three uses leave 0 until the recovery time, then
  // 1. Taking that one makes the difference -1, but spend() also moves the recovery time on, so 0
  // is left again. Recovery adds nothing while first uses remain: the larger number counts, not
  // the sum.
  int64_t usesLeft() const {
    const int64_t recovered = call_.now() >= recoveryTime() ? 1 : 0;
    return std::max(call_.setting(name_, "init_number") - usage_.uses, recovered);
  }

  Call& call_;
  std::string_view name_;
  Usage& usage_;
};

struct BoxRow {
  int weight = 0;
  int minAmount = 0;
  int maxAmount = 0;

  void fields(auto field) {
    field("weight", weight);
    field("min_amount", minAmount);
    field("max_amount", maxAmount);
  }
};

struct WheelRow {
  int index = 0;
  int weight = 0;
  std::vector<Reward> rewards;

  void fields(auto field) {
    field("index", index);
    field("weight", weight);
    field("reward_list", rewards);
  }
};

// Call this after spend(), since the reply takes its remaining uses and times from the stock as it
// now stands.
Json pay(Call& call, const Stock& stock, int64_t fen) {
  call.player().addAmount(fen);
  Json reply = stock.toJson();
  reply["amount"] = call.player().amount;
  reply["add_amount"] = fen;
  return reply;
}

// The prize is the highest upper bound of the table's rows, or 0 when there are none.
Json withLargestPrize(Call& call, Json box) {
  int largest = 0;
  for (const BoxRow& row : call.rows<BoxRow>(kBox)) largest = std::max(largest, row.maxAmount);
  box["max_amount"] = largest;
  return box;
}

Answer rcAmountBoxReward(Call& call) {
  Stock stock(call, kBox);
  if (const int refusal = stock.spend()) return refuse(refusal);

  const auto rows = call.rows<BoxRow>(kBox);
  const BoxRow* prize = call.draw(rows, &BoxRow::weight);
  // The use is already counted here, but Realm::answer does not save a refused call, so the player
  // keeps it.
  if (!prize) return refuse(code::kServerError);
  return pay(call, stock, call.random().integer(prize->minAmount, prize->maxAmount));
}

Answer rcLuckDrawReward(Call& call) {
  Stock stock(call, kWheel);
  if (const int refusal = stock.spend()) return refuse(refusal);

  const auto rows = call.rows<WheelRow>(kWheel);
  const WheelRow* sector = call.draw(rows, &WheelRow::weight);
  // Only the first reward of a sector is paid, its count taken as fen; front() needs the list not
  // to be empty.
  if (!sector || sector->rewards.empty()) return refuse(code::kServerError);

  Json reply = pay(call, stock, sector->rewards.front().count);
  reply["index"] = sector->index;
  return reply;
}

}  // namespace

void addBoxAndWheel(Handlers& handlers) {
  handlers.on("FetchAmountBoxData",
              [](Call& call) { return withLargestPrize(call, Stock(call, kBox).toJson()); });
  handlers.on("RcAmountBoxReward", rcAmountBoxReward);
  handlers.onFetchData("amount_box", [](Call& call) {
    return withLargestPrize(call, Stock(call, kBox).toJson("recover_time"));
  });

  handlers.on("FetchLuckDrawData", [](Call& call) { return Stock(call, kWheel).toJson(); });
  handlers.on("RcLuckDrawReward", rcLuckDrawReward);
  handlers.onFetchData("luck_draw", [](Call& call) { return Stock(call, kWheel).toJson("recover_time"); });
}

}  // namespace sg::server
