/*
 * Reads the cornucopia's rungs from the configs and keeps the views left and the end of the wait
 * as the server last gave them. Both replies pass through `takeStanding`, and a claim also credits
 * its payout before the event goes out.
 */
#include "app/models/red/RdCornucopia.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/red/RedRewards.h"
#include "app/utils/MsgManager.h"
#include "app/utils/XKTime.h"

namespace sg {

RdMoreRung RdMoreRung::fromJson(JsonView json) {
  return {.times = json["times"].get(0), .rdvalue = json["rdvalue"].get<int64_t>(0)};
}

const std::vector<RdMoreRung>& RdCornucopia::getRdMoreConfigs() {
  // The table is read once; being optional, `rungs_` remembers an empty result too.
  if (!rungs_) {
    rungs_.emplace();
    for (const JsonView row : gMgr->getConfigs("cornucopia").items())
      rungs_->push_back(RdMoreRung::fromJson(row));
    // Puts the rungs in the order of the day's videos, whatever the order of the rows.
    std::ranges::sort(*rungs_, {}, &RdMoreRung::times);
  }
  return *rungs_;
}

// Before any reply the starting values, 10 views and a wait that ended at 0, allow a video.
bool RdCornucopia::getRdMoreCanSeeAd() const {
  return adCount_ > 0 && XKTime::GetCurrentTime() >= cdTime_;
}

// A field that the reply lacks keeps its value. The clamp turns a count of 12 into 10 and one of
// -1 into 0.
void RdCornucopia::takeStanding(JsonView data) {
  data["rem_number"].readInto(adCount_);
  data["rec_tp"].readInto(cdTime_);
  adCount_ = std::clamp(adCount_, 0, kDailyViews);
}

bool RdCornucopia::requestGetRdCornucopiaData() {
  return request<Json>("FetchCornucopiaData", Json::object(), &RdCornucopia::responseGetRdCornucopiaData);
}

void RdCornucopia::responseGetRdCornucopiaData(const Reply<Json>& reply) {
  if (reply.ok()) {
    takeStanding(*reply.data);
  } else {
    toastRefusal("获取聚宝盆数据失败(code={})", reply.code);
  }
  sendMsg(kResponseGetRdCornucopiaData, {.code = reply.code});
}

bool RdCornucopia::requestRecRdCornucopiaRw() {
  return request<Json>("RcCornucopiaReward", Json::object(), &RdCornucopia::responseRecRdCornucopiaRw);
}

void RdCornucopia::responseRecRdCornucopiaRw(const Reply<Json>& reply) {
  Reply<RdMorePrize> result{.code = reply.code};
  if (reply.ok()) {
    takeStanding(*reply.data);
    const auto payout = RedPayout::fromJson(*reply.data);
    payout.takeBalance();
    result.data = {.items = payout.items()};
  } else {
    toastRefusal("领取聚宝盆奖励失败(code={})", reply.code);
  }
  sendMsg(kResponseRecRdCornucopiaRw, result);
}

}  // namespace sg
