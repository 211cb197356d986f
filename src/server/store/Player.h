#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "server/store/Stored.h"

namespace sg::server {

/// A new player is named by this and the pid.
inline constexpr std::string_view kGivenNamePrefix = "玩家";

/// One entry of a table's `reward_list`, or of a mail's attachment.
struct Reward {
  static constexpr int kDiamonds = 201;
  static constexpr int kFen = 202;

  int id = 0;
  int64_t count = 0;

  void fields(auto field) {
    field("id", id);
    field("count", count);
  }
};

/// All that the server knows about one player: what every feature may need, and each feature's own state.
class Player {
 public:
  static Player fromText(std::string_view text);
  std::string toText() const;

  /// A feature's state, a `Stored` record with a `static constexpr std::string_view kName` to be kept under.
  template <Stored State>
  State& state() {
    auto [slot, isNew] = states_.try_emplace(State::kName);
    if (isNew) {
      readFields(storedState(State::kName), slot->second.value.template emplace<State>());
      slot->second.write = [](const std::any& value) {
        return writeFields(std::any_cast<const State&>(value));
      };
    }
    return std::any_cast<State&>(slot->second.value);
  }

  /// Pays red-packet money, and counts it as received.
  void addAmount(int64_t fen);
  /// Pays the diamonds and the money among `rewards`; any other item is its feature's to pay.
  void receive(const std::vector<Reward>& rewards);

  void fields(auto field) {
    field("pid", pid);
    field("name", name);
    field("head_id", headId);
    field("level", level);
    field("amount", amount);
    field("diamond", diamond);
    field("group_tag", groupTag);
    field("reg_tp", regTp);
    field("logout_tp", lastHeardTp);
    field("login_tp", loginTp);
    field("login_day_total", loginDayTotal);
    field("sign_total", signTotal);
    field("ad_total", adTotal);
    field("add_amount_total", addAmountTotal);
    field("new_amount_flag", newAmountFlag);
    field("id_card", idCard);
  }

  int64_t pid = 0;
  std::string name;
  int headId = 1;
  /// Follows the uploaded copy of the board.
  int level = 1;
  /// In fen. A request that would leave this or `diamond` below 0 is refused, whatever its handler says.
  int64_t amount = 0;
  int64_t diamond = 0;
  std::string groupTag = "a";
  int64_t regTp = 0;
  /// Serves as the time of logging out, because a game that is killed says no goodbye.
  int64_t lastHeardTp = 0;
  int64_t loginTp = 0;
  int loginDayTotal = 0;
  int signTotal = 0;
  int adTotal = 0;
  int64_t addAmountTotal = 0;
  int newAmountFlag = 0;
  /// Only its ends; the rest is starred out.
  std::string idCard;

 private:
  struct OpenState {
    std::any value;
    Json (*write)(const std::any&) = nullptr;
  };

  JsonView storedState(std::string_view stateName) const;

  std::shared_ptr<const Json> stored_;
  std::map<std::string_view, OpenState> states_;
};

}  // namespace sg::server
