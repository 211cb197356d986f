/*
 * Turns the server's JSON for the wheel, the cumulative rewards and their replies into plain
 * structs. Balances and totals in replies stay optional, which lets SignManager keep its own total
 * when none is sent.
 */
#include "app/models/sign/SignData.h"

namespace sg {
namespace {

std::vector<RewardItem> moneyWon(JsonView reply) {
  return {{.id = ItemId::kAmount, .count = reply["add_amount"].get(0.0)}};
}

}  // namespace

// Only the first reward of a row counts; an empty list gives 0, since front() needs an element.
SignSector SignSector::fromJson(JsonView json) {
  const auto rewards = json["reward_list"].items();
  return {.gteTotal = json["gte_total"].get(0),
          .index = json["index"].get(0),
          .amount = rewards.empty() ? 0 : rewards.front()["count"].get<int64_t>()};
}

SignActRow SignActRow::fromJson(JsonView json) {
  return {.total = json["total"].get(0), .amount = json["amount"].get<int64_t>()};
}

SignPrize SignPrize::fromJson(JsonView json) {
  return {.amount = json["amount"].as<int64_t>(),
          .signTotal = json["sign_total"].as<int>(),
          .pos = json["index"].get(0),
          .items = moneyWon(json)};
}

SignActReward SignActReward::fromJson(JsonView json) {
  return {.amount = json["amount"].as<int64_t>(),
          .signTotalLv = json["sign_total_lv"].as<int>(),
          .items = moneyWon(json)};
}

}  // namespace sg
