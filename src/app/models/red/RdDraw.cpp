/*
 * Keeps the wheel's stock and sectors, and reports the sector that the server picked. Login, fetch
 * and claim update `data_` in place, and a claim also takes the new balance before its event goes
 * out.
 */
#include "app/models/red/RdDraw.h"

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedRewards.h"
#include "app/models/user/UserManager.h"

namespace sg {
namespace {

constexpr char kRefusal[] = "网络处理异常，请稍后再试(code={})";

}  // namespace

RdDrawRow RdDrawRow::fromJson(JsonView json) {
  return {.index = json["index"].get(0), .rewardList = json["reward_list"].get<std::vector<RewardItem>>()};
}

void RdDraw::setRdDrawData(JsonView part) {
  // The wheel's recovery time falls back to 0, where the box uses the current time.
  data_.takeLogin(part, /*defaultRecoverTime=*/0);
}

const std::vector<RdDrawRow>& RdDraw::getRdDrawConfig() {
  // An empty result is kept as well, so the table is not asked again.
  if (!rows_) rows_ = gMgr->getGroupConfigs<RdDrawRow>("luck_draw", gMgr->getUserManager().getGroupTag());
  return *rows_;
}

bool RdDraw::requestGetRdDrawData() {
  return request<Json>("FetchLuckDrawData", Json::object(), &RdDraw::responseGetRdDrawData);
}

void RdDraw::responseGetRdDrawData(const Reply<Json>& reply) {
  if (reply.ok()) {
    // Until a login or a fetch sets its end, the stock has an `endTp` of 0 and counts as ended.
    data_.takeReply(*reply.data);
  } else {
    toastRefusal(kRefusal, reply.code);
  }
  sendMsg(kResponseGetRdDrawData, {.code = reply.code});
}

bool RdDraw::requestRecRdDrawRw() {
  return request<Json>("RcLuckDrawReward", Json::object(), &RdDraw::responseRecRdDrawRw);
}

void RdDraw::responseRecRdDrawRw(const Reply<Json>& reply) {
  Reply<RdDrawPrize> result{.code = reply.code};
  if (reply.ok()) {
    const JsonView data = *reply.data;
    data_.takeClaim(data);
    const auto payout = RedPayout::fromJson(data);
    payout.takeBalance();
    // An index of 0 means that the reply named no sector, as they start at 1.
    result.data = {.index = data["index"].get(0), .items = payout.items()};
  } else {
    toastRefusal(kRefusal, reply.code);
  }
  sendMsg(kResponseRecRdDrawRw, result);
}

}  // namespace sg
