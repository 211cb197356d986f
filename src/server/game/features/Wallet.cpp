#include <nlohmann/json.hpp>

#include "server/game/Handlers.h"

namespace sg::server {
namespace {

constexpr int kWeChat = 20000;
constexpr int kAlipay = 20001;

/// There is no platform to bind an account at, so both count as bound under the player's name.
Answer getVskWithdrawData(Call& call) {
  const std::string& name = call.player().name;
  return Json{{"pay_title", "提现到账需要1-3个工作日。"},
              {"pay_method", {kWeChat, kAlipay}},
              {"is_bind_wx", 1},
              {"wx_nickname", name},
              {"is_bind_ali_pay", 1},
              {"alipay_nick_name", name}};
}

}  // namespace

void addWallet(Handlers& handlers) {
  handlers.on("GetVskWithdrawData", getVskWithdrawData);
}

}  // namespace sg::server
