/*
 * Turns a player into JSON text and back, and pays rewards. The parsed record is kept, so that a
 * feature's state is read from it only when first asked for.
 */
#include "server/store/Player.h"

#include <nlohmann/json.hpp>

namespace sg::server {
namespace {

constexpr std::string_view kStates = "states";

}  // namespace

Player Player::fromText(std::string_view text) {
  Player player;
  player.stored_ = std::make_shared<const Json>(parseJson(text));
  readFields(*player.stored_, player);
  return player;
}

std::string Player::toText() const {
  Json record = writeFields(*this);
  // The old states go in first, so those that no feature opened survive; the opened ones then
  // overwrite theirs.
  if (stored_) record[kStates] = JsonView(*stored_)[kStates].copy();
  for (const auto& [stateName, state] : states_) record[kStates][stateName] = state.write(state.value);
  return toJsonText(record);
}

void Player::addAmount(int64_t fen) {
  amount += fen;
  addAmountTotal += fen;
}

void Player::receive(const std::vector<Reward>& rewards) {
  for (const Reward& reward : rewards) {
    if (reward.id == Reward::kDiamonds) diamond += reward.count;
    if (reward.id == Reward::kFen) addAmount(reward.count);
  }
}

JsonView Player::storedState(std::string_view stateName) const {
  return stored_ ? JsonView(*stored_)[kStates][stateName] : JsonView();
}

}  // namespace sg::server
