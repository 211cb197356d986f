/*
 * Keeps the player's record of the fragment activity and carries its three requests to the server.
 * The tables are read once by `initConfig`; the record comes whole with a fetch and is patched in
 * part by later replies. Each request has a response method that updates state, shows a toast on
 * refusal and then sends an event, on success and failure alike. A sign changes the record at
 * once, whereas a draw only hands its new counts on in the event, for a later
 * `setFragmentDrawData`.
 */
#include "app/models/fragment/FreePhoneManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/GameManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"

namespace sg {
namespace {

// The reply code that says today's sign was already done. It closes the day here just as a success
// does.
constexpr int kSignedToday = 2701;

/// A value of the day.
constexpr StoreKey<int> kFragmentSignCount{"kFragmentSignCount", 1};

struct PrizeRow {
  std::vector<FragmentSlot> slots;

  static PrizeRow fromJson(JsonView json) { return {json["reward_list"].get<std::vector<FragmentSlot>>()}; }
};

/// The server has counted fragments already; gold is the device's to pay.
RewardItem pay(const FragmentSlot& slot) {
  RewardItem item{.id = slot.resId, .count = static_cast<double>(slot.count)};
  if (slot.resId == ItemId::kGold) {
    // The slot's count is in seconds, so 60 at a production speed of 5 pays 300 gold. The returned
    // item carries the multiplied amount, which is what was credited.
    item.count *= gMgr->getGameManager().income().getProductSpeed();
    gMgr->getUserManager().addGold(item.count, true);
  }
  return item;
}

}  // namespace

/// The reply to a sign or a draw, which also names the fields of the record that it has changed.
struct FreePhoneManager::Outcome {
  Json fields;

  static Outcome fromJson(JsonView json) { return {json.copy()}; }
};

// Serves both the full record and a partial reply, since a field that is absent leaves its member
// as it was.
void FragmentDrawData::update(JsonView fields) {
  fields["at_ft"].readInto(atFt);
  fields["ph_ft"].readInto(phFt);
  fields["end_tp"].readInto(endTp);
  fields["rem_nb"].readInto(remNb);
  fields["reward_type"].readInto(rewardType);
  fields["sign_total"].readInto(signTotal);
}

FragmentDrawData FragmentDrawData::fromJson(JsonView json) {
  FragmentDrawData data;
  data.update(json);
  return data;
}

FragmentSignDay FragmentSignDay::fromJson(JsonView json) {
  return {.day = json["day"].get(0), .rewardList = json["reward_list"].get<std::vector<RewardItem>>()};
}

FragmentSlot FragmentSlot::fromJson(JsonView json) {
  return {
      .id = json["id"].get(0), .resId = json["res_id"].get<ItemId>(), .count = json["count"].get<int64_t>()};
}

FreePhoneManager& ManagerRegistry::getFreePhoneManager() {
  return getManager<FreePhoneManager>();
}

void FreePhoneManager::initConfig() {
  signDays_ = gMgr->getConfigs<FragmentSignDay>("fragment_sign");
  const std::string& groupTag = gMgr->getUserManager().getGroupTag();
  // Row order matters: `getFreePhoneDrawData` picks a row by its position.
  for (PrizeRow& row : gMgr->getGroupConfigs<PrizeRow>("fragment_draw_reward", groupTag)) {
    prizeRows_.push_back(std::move(row.slots));
  }
}

void FreePhoneManager::setFragmentDrawData(const FragmentCounts& counts) {
  // An absent count keeps the present one, so a draw reply that names only `rem_nb` leaves both
  // fragment counts alone.
  data_.atFt = counts.atFt.value_or(data_.atFt);
  data_.phFt = counts.phFt.value_or(data_.phFt);
  data_.remNb = counts.remNb.value_or(data_.remNb);
}

int FreePhoneManager::getFreePhoneSignCount() const {
  return getTodayValue(kFragmentSignCount);
}

std::vector<FragmentSlot> FreePhoneManager::getFreePhoneDrawData() const {
  // `rewardType` counts from 1: with three rows, 1 to 3 pick indices 0 to 2, while 0 or 4 gives an
  // empty list.
  if (data_.rewardType < 1 || data_.rewardType > std::ssize(prizeRows_)) return {};
  return prizeRows_[data_.rewardType - 1];
}

int64_t FreePhoneManager::getLeftTimeOfActivity() const {
  if (data_.endTp == 0) return 0;
  const int64_t left = data_.endTp - XKTime::GetCurrentTime();
  // With an end at 1000, the answer is 60 at 940 and `kEnded` at 1001, whatever the time since.
  return left < 0 ? kEnded : left;
}

int FreePhoneManager::getFreePhoneUnreadNum() const {
  // Without an activity end in the record, which is also the state before the first fetch, the
  // count is a fixed 1. Otherwise an open sign adds one to the draws left: unsigned with two draws
  // gives 3.
  if (data_.endTp == 0) return 1;
  return (getFreePhoneSignCount() == 1 ? 1 : 0) + data_.remNb;
}

bool FreePhoneManager::requestFetchFragmentDrawData() {
  return request<FragmentDrawData>("FetchFragmentDrawData", {},
                                   &FreePhoneManager::responseFetchFragmentDrawData);
}

void FreePhoneManager::responseFetchFragmentDrawData(const Reply<FragmentDrawData>& reply) {
  if (reply.ok()) {
    // The whole record is replaced, so fields absent from this reply fall back to their defaults.
    data_ = *reply.data;
  } else {
    toastRefusal("获取实物抽奖信息错误(code={})", reply.code);
  }
  sendMsg(kResponseFetchFragmentDrawData, reply);
}

bool FreePhoneManager::requestRcFragmentSign() {
  return request<Outcome>("RcFragmentSign", {}, &FreePhoneManager::responseRcFragmentSign);
}

void FreePhoneManager::responseRcFragmentSign(const Reply<Outcome>& reply) {
  Reply<FragmentSignReward> result{reply.code};
  // Both codes mean that today's sign is spent. On other failures the value stays 1, so the player
  // can try again.
  if (reply.ok() || reply.code == kSignedToday) setTodayValue(kFragmentSignCount, 0);
  if (reply.ok()) {
    const JsonView fields = reply.data->fields;
    fields["sign_total"].readInto(data_.signTotal);
    fields["ph_ft"].readInto(data_.phFt);
    result.data = {fields["reward_list"].get<std::vector<RewardItem>>()};
  } else if (reply.code == kSignedToday) {
    app->addToast("今日已签到");
  } else {
    toastRefusal("领取实物签到奖励错误(code={})", reply.code);
  }
  sendMsg(kResponseRcFragmentSign, result);
}

bool FreePhoneManager::requestRcFragmentDrawReward() {
  return request<Outcome>("RcFragmentDrawReward", {}, &FreePhoneManager::responseRcFragmentDrawReward);
}

void FreePhoneManager::responseRcFragmentDrawReward(const Reply<Outcome>& reply) {
  Reply<FragmentPrize> result{reply.code};
  if (reply.ok()) {
    // Gold is credited here, so that the prize doesn't depend on a popup that may go before its lamp stops.
    const JsonView fields = reply.data->fields;
    const auto slot = FragmentSlot::fromJson(fields);
    // `data_` is left untouched here: until the screen passes `counts` back, the record and the
    // unread count still show the state before the draw. The gold, however, is paid by `pay` in
    // this very statement, so the receiver of the event must not add it again.
    result.data = {.slot = slot.id,
                   .item = pay(slot),
                   .counts = {.atFt = fields["at_ft"].as<int>(),
                              .phFt = fields["ph_ft"].as<int>(),
                              .remNb = fields["rem_nb"].as<int>()}};
  } else {
    toastRefusal("领取实物抽奖奖品错误(code={})", reply.code);
  }
  sendMsg(kResponseRcFragmentDrawReward, result);
}

}  // namespace sg
