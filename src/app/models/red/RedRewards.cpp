/*
 * Each claim goes out as a named message, and its reply comes back to a private handler. The
 * handler first stores the paid balance or shows a toast, then passes the reply on as an event, so
 * listeners hear of refusals too. The boss and daily task calls ask the server nothing and finish
 * at once.
 */
#include "app/models/red/RedRewards.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"

namespace sg {
namespace {

constexpr int kNewPlayerPacketTaken = 502;

}  // namespace

RedPayout RedPayout::fromJson(JsonView json) {
  return {.amount = json["amount"].as<int64_t>(), .addAmount = json["add_amount"].get<int64_t>()};
}

void RedPayout::takeBalance() const {
  // An absent balance is passed on as absent rather than as 0.
  gMgr->getUserManager().updUserProperty({.amount = amount});
}

std::vector<RewardItem> RedPayout::items() const {
  // Built from the increase, not the balance: a reply with amount 500 and add_amount 30 shows 30.
  return {{.id = ItemId::kAmount, .count = static_cast<double>(addAmount)}};
}

bool RedRewards::requestRecStageReward(int stageId) {
  return request<RedPayout>("RcStageReward", {{"stage_id", stageId}}, &RedRewards::responseRecStageReward);
}

void RedRewards::responseRecStageReward(const Reply<RedPayout>& reply) {
  if (reply.ok()) {
    // Comes before the event below, so that a listener reading the player's record finds the new
    // balance.
    reply.data->takeBalance();
  } else {
    toastRefusal("领取关卡红包错误(code={})", reply.code);
  }
  sendMsg(kResponseRecStageReward, reply);
}

bool RedRewards::requestRecLevelReward(int level) {
  return request<RedPayout>("RcLevelReward", {{"level", level}}, &RedRewards::responseRecLevelReward);
}

void RedRewards::responseRecLevelReward(const Reply<RedPayout>& reply) {
  if (reply.ok()) {
    reply.data->takeBalance();
  } else {
    toastRefusal("恢复对局结算经验错误(code={})", reply.code);
  }
  sendMsg(kResponseRecLevelReward, reply);
}

bool RedRewards::requestRegisterRw() {
  return request<RedPayout>("RcNewPlayerAmount", Json::object(), &RedRewards::responseRecvRegRw);
}

void RedRewards::responseRecvRegRw(const Reply<RedPayout>& reply) {
  if (reply.ok()) {
    reply.data->takeBalance();
  } else if (reply.code == kNewPlayerPacketTaken) {
    app->addToast("新人专属红包已经领取过");
  } else {
    toastRefusal("新人红包领取失败(code={})", reply.code);
  }
  sendMsg(kResponseRecvRegRw, reply);
}

void RedRewards::requestFightBossAwardRw(int /*stageId*/) {
  sendMsg(kResponseRecFightBossAward, {.code = NetCode::OK, .data = NoPayload{}});
}

void RedRewards::requestRecRdTaskAwardRw(std::string_view text) {
  app->addToast("每日任务宝箱：" + std::string(text));
}

}  // namespace sg
