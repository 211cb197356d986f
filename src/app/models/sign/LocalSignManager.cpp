/*
 * Runs the sign-in on the device: it draws the wheel by weight, keeps the streak in sign_ and pays
 * day rewards in gold. A draw picks its sector first, sends it to the player server and records
 * the day only when the reply succeeds. Day rewards and the sign record are answered locally, yet
 * pass through response methods that send events, as network replies do. Changes to the streak are
 * stored through save(), under the key that init() reads.
 */
#include "app/models/sign/LocalSignManager.h"

#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/login/LoginManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/HttpClient.h"
#include "app/network/NetCode.h"
#include "app/utils/AppBase.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "engine/base/Random.h"

namespace sg {
namespace {

constexpr StoreKey<Json> kSignInfo{"kSignInfo"};
/// The player server's answer to a second draw on one day.
constexpr int kDrawnToday = 100;

// The kinds of a sign reward in the analytics.
constexpr int kStDrawWithoutRedPackets = 1;
constexpr int kStDayReward = 2;
constexpr int kStDrawWithRedPackets = 3;

bool isRdOpen() {
  return gMgr->getOnlineParamManager().isRdOpen();
}

}  // namespace

// The optional fields stay empty when the reply lacks them, so an absent prize differs from a
// prize of 0.
LocalDrawReply LocalDrawReply::fromJson(JsonView json) {
  return {.diamond = json["diamond"].as<int64_t>(),
          .rDiamond = json["rDiamond"].as<int64_t>(),
          .addRd = json["addRd"].as<double>(),
          .chgValue = json["chgValue"].as<double>(),
          .signDay = json["signDay"].get(0)};
}

void LocalSignManager::init() {
  ManagerBase::init();
  sign_.readJson(getValue(kSignInfo, Json()));
}

// An empty group tag falls back to 'a', because front() needs at least one character.
void LocalSignManager::initConfig() {
  const std::string& group = gMgr->getUserManager().getUserData().groupTag;
  resetConfigs(group.empty() ? 'a' : group.front());
}

// Builds a record on the new tables and carries the streak over as JSON. The copy must come before
// the move, which overwrites the old record.
void LocalSignManager::resetConfigs(char group) {
  LocalSign fresh(gMgr->getConfigs<SignDrawRow>(signDrawTable(group)),
                  gMgr->getConfigs<SignDayReward>("SignDWConfig"));
  fresh.readJson(sign_.toJson());
  sign_ = std::move(fresh);
}

// Weights adding up to 10 ask for a number from 0 to 9. A total of 0 would ask for the range 0 to
// -1, so 0 is passed instead.
SignDraw LocalSignManager::getDrawResult() const {
  const int64_t registerDay = LoginManager::getRegisterDay();
  const int total = sign_.totalWeight(registerDay);
  return sign_.getDrawResult(registerDay, total > 0 ? static_cast<int>(gRandom->integer(0, total - 1)) : 0);
}

// The sector is drawn once and bound to the reply handler, so the event names the same sector that
// was sent as optId.
bool LocalSignManager::requestGetSignDrawAward() {
  const int pos = getDrawResult().pos;
  return static_cast<bool>(HttpClient::sendPlayerServer(
      {{"optId", pos}}, replyTo(&LocalSignManager::responseGetSignDrawAward, pos), "signIn2"));
}

void LocalSignManager::responseGetSignDrawAward(const Reply<LocalDrawReply>& reply, int pos) {
  LocalDrawResult result{.code = reply.code};
  if (reply.ok() && reply.data) {
    signDrawSuccess(reply.data->signDay);
    diamond_ = reply.data->diamond;
    rDiamond_ = reply.data->rDiamond;
    result.data.pos = pos;
    if (reply.data->addRd) result.data.items = {{.id = ItemId::kAmount, .count = *reply.data->addRd}};
    // Assigns rather than appends: when both prizes are present, the diamonds replace the amount.
    if (reply.data->chgValue) result.data.items = {{.id = ItemId::kDiamond, .count = *reply.data->chgValue}};
  } else if (reply.code == kDrawnToday) {
    // The server has already counted today's draw, so only the day's flag is set; the streak, the
    // balances and the statistics stay as they were.
    setTodayValue(kTodayDrawed, true);
  }
  sendMsg(kResponseLocalSignDraw, result);
}

void LocalSignManager::signDrawSuccess(int signDay) {
  setTodayValue(kTodayDrawed, true);
  sign_.signDrawSuccess(XKTime::GetCurrentTime(), signDay);
  save();
  if (!getValue(kFirstDrawFlag)) setValue(kFirstDrawFlag, true);
  gMgr->getSTManager().stLEGetSignRewardSuccess(isRdOpen() ? kStDrawWithRedPackets : kStDrawWithoutRedPackets,
                                                signDay);
}

const SignInfo& LocalSignManager::getSignInfo() {
  return sign_.getSignInfo(XKTime::GetCurrentTime(), getTodayValue(kTodayDrawed));
}

double LocalSignManager::getSignAward(int day) const {
  return sign_.getSignAward(day, isRdOpen());
}

void LocalSignManager::requestSignInfo() {
  responseSignInfo({.code = NetCode::OK, .data = getSignInfo()});
}

void LocalSignManager::responseSignInfo(const Reply<SignInfo>& reply) {
  if (reply.ok() && reply.data) {
    sign_.setSignInfo(*reply.data);
    isDidGetSignInfo_ = true;
  }
  sendMsg(kResponseSignInfo, reply);
}

bool LocalSignManager::requestGetSignAward(std::optional<int> day, double count) {
  if (!day || *day <= 0) {
    app->addToast("参数错误");
    return false;
  }
  const bool claimed = getSignState(*day) == LocalSign::kRewardClaimed;
  responseSignAward({.code = claimed ? NetCode::SIGN_ROULETTE::AWARD_ALREADY : NetCode::OK,
                     .items = {{.id = ItemId::kGold, .count = count}},
                     .day = *day});
  return true;
}

// Gold is paid only if claim() reports that this call claimed the day, and the record is saved
// before the gold is added. Items other than gold are passed on in the event but not credited
// here.
void LocalSignManager::responseSignAward(const LocalSignAward& award) {
  if (award.code == NetCode::OK && sign_.claim(award.day) == SignClaim::kClaimed) {
    save();
    for (const RewardItem& item : award.items) {
      if (item.id == ItemId::kGold) gMgr->getUserManager().addGold(item.count, true);
    }
    gMgr->getSTManager().stLEGetSignRewardSuccess(kStDayReward, award.day);
  }
  sendMsg(kResponseSignAward, award);
}

int LocalSignManager::getSignUnreadNum() const {
  return sign_.getSignUnreadNum(isRdOpen(), getTodayValue(kTodayDrawed));
}

// Resets the day's flag along with the streak, so a draw counts as open again. kFirstDrawFlag is
// kept, as it marks the first draw ever.
void LocalSignManager::clearLocalData() {
  isDidGetSignInfo_ = false;
  setValue(kLastDrawAngle, 0);
  sign_.clear();
  gUserDefaultMgr->removeValueForKey(kSignInfo);
  setTodayValue(kTodayDrawed, false);
}

void LocalSignManager::save() const {
  setValue(kSignInfo, sign_.toJson());
}

}  // namespace sg
