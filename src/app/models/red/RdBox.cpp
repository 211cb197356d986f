/*
 * Keeps the box's last known state and claims its prize. Login, fetch and claim all feed `data_`,
 * and both responses end in an event, after a toast if they failed.
 */
#include "app/models/red/RdBox.h"

#include <nlohmann/json.hpp>

#include "app/models/red/RedRewards.h"
#include "app/utils/MsgManager.h"
#include "app/utils/XKTime.h"

namespace sg {

void RdBox::setRdBoxData(JsonView part) {
  // A login replaces the former data altogether, whereas replies update it in place.
  data_.emplace().takeLogin(part, XKTime::GetCurrentTime());
  part["max_amount"].readInto(data_->maxAmount);
}

bool RdBox::requestGetRdBoxData() {
  return request<Json>("FetchAmountBoxData", Json::object(), &RdBox::responseGetRdBoxData);
}

void RdBox::responseGetRdBoxData(const Reply<Json>& reply) {
  if (reply.ok()) {
    // A box first made here has an `endTp` of 0, which counts as ended unless the reply brings an
    // end.
    if (!data_) data_.emplace();
    data_->takeReply(*reply.data);
    JsonView(*reply.data)["max_amount"].readInto(data_->maxAmount);
  } else {
    toastRefusal("获取红包宝箱数据失败(code={})", reply.code);
  }
  sendMsg(kResponseGetRdBoxData, {.code = reply.code});
}

bool RdBox::requestRecRdBoxRw() {
  return request<Json>("RcAmountBoxReward", Json::object(), &RdBox::responseRecRdBoxRw);
}

void RdBox::responseRecRdBoxRw(const Reply<Json>& reply) {
  Reply<RdBoxPrize> result{.code = reply.code};
  if (reply.ok()) {
    // Without box data the stock fields are dropped, but the payout below is still taken.
    if (data_) data_->takeClaim(*reply.data);
    const auto payout = RedPayout::fromJson(*reply.data);
    payout.takeBalance();
    result.data = {.items = payout.items()};
  } else {
    toastRefusal("领取红包宝箱奖励失败(code={})", reply.code);
  }
  sendMsg(kResponseRecRdBoxRw, result);
}

}  // namespace sg
