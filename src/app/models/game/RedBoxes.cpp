/*
 * Decides which airdrops become red boxes and takes each box through its report and its claim with
 * the server. isTriggerBox counts a drop; requestGotRdDpBox then marks the box as reporting, and
 * the reply settles its status or opens it for another report. A successful claim takes the box
 * off the board and passes the payout on. Replies look the box up again by id, because it may have
 * left the board while the request was under way. A refusal sets `isRefused_`, which stops further
 * drops.
 */
#include "app/models/game/RedBoxes.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/models/ManagerRegistry.h"
#include "app/models/game/Board.h"
#include "app/models/game/BoardSaveFile.h"
#include "app/models/user/UserManager.h"
#include "app/utils/AppBase.h"
#include "app/utils/OnlineParamManager.h"
#include "engine/base/Random.h"

namespace sg {
namespace {

/// The red boxes that have fallen in the player's band of levels.
constexpr StoreKey<int> kDropBoxCount{"kDropBoxCount"};

constexpr int kFirstRefusal = 2600;
constexpr int kLastRefusal = 2602;
constexpr int kNoBoxOwned = 94;

/// The chance in a hundred of another red box; 0 when "dp_rate" has no row for so many.
int dropRate(int boxesOnBoard) {
  const auto rows = gMgr->getClientParam<Json>("dp_rate");
  for (const JsonView row : JsonView(rows).items()) {
    // A row without a count yields an empty optional, which equals no number, so such a row is
    // passed over.
    if (row["count"].as<int>() == boxesOnBoard) return row["rate"].get(0);
  }
  return 0;
}

}  // namespace

struct RedBoxes::Payout {
  // Stays empty when the reply has no amount, so that a missing value is not mistaken for 0.
  std::optional<int64_t> amount;
  double addAmount = 0;

  static Payout fromJson(JsonView json) {
    return {.amount = json["amount"].as<int64_t>(), .addAmount = json["add_amount"].get(0.0)};
  }
};

bool RedBoxes::isTriggerBox() {
  if (app->getSceneId() != SceneId::kHome || !gParamsManager->isRdOpen()) return false;
  if (!app->checkNetword() || isRefused_) return false;

  const int fallen = save_.getValueForKey(kDropBoxCount);
  // A full band ends the check before a number is drawn. With a rate of 0 no draw can pass, as the
  // lowest is 1.
  if (fallen >= bandLimit() || gRandom->integer(1, 100) >= dropRate(board_.getRedBoxCount())) return false;
  save_.setValueForKey(kDropBoxCount, fallen + 1);
  return true;
}

// The rows must be in rising order of "rg_lv", as the loop stops at the first one above the top
// level. With rows from 1, 10 and 20, a top level of 15 takes the limit of row 10. When no row
// fits, the limit is 0 and nothing falls.
int RedBoxes::bandLimit() const {
  int limit = 0;
  for (const JsonView band : gMgr->getConfigs("dp_box").items()) {
    if (band["rg_lv"].get(0) > board_.getTopGunLevel()) break;
    limit = band["limit"].get(0);
  }
  return limit;
}

bool RedBoxes::requestGotRdDpBox(const GunPtr& gun) {
  if (gun->status != RedBoxStatus::kUnreported) return false;
  const Json data{{"lv", board_.getTopGunLevel()}, {"id", gun->id}};
  if (!request("AddAirAmount", data, &RedBoxes::responseGotRdDpBox, gun->id)) return false;
  // The status changes only once the request is on its way: a failed send can be tried again,
  // while a second report during the wait is turned away above.
  gun->status = RedBoxStatus::kReporting;
  save_.saveGuns();
  return true;
}

void RedBoxes::responseGotRdDpBox(const Reply<>& reply, int64_t id) {
  // This stays in place for network trouble, so the box can be reported again.
  RedBoxStatus status = RedBoxStatus::kUnreported;
  if (reply.ok()) {
    status = RedBoxStatus::kAccepted;
  } else if (reply.code >= kFirstRefusal && reply.code <= kLastRefusal) {
    status = RedBoxStatus::kRefused;
    isRefused_ = true;
    app->addToast(fmt::format("天降红包数据异常，该红包无法领取({})", reply.code));
  } else if (reply.code != NetCode::NETWORK_TROUBLE) {
    status = std::min(static_cast<RedBoxStatus>(-reply.code), RedBoxStatus::kRefused);
    app->addToast(fmt::format("天降红包领奖失败，必要时，请重启({})", reply.code));
  }

  // The status is stored and saved before the message goes out, so listeners find the box settled.
  if (const GunPtr box = findBox(id)) box->status = status;
  save_.saveGuns();
  sendMsg(kResponseGotRdDpBox, reply);
}

void RedBoxes::didLoseConnection() {
  for (const GunPtr& gun : board_.getGunDatas()) {
    if (gun->status == RedBoxStatus::kReporting) gun->status = RedBoxStatus::kUnreported;
  }
}

bool RedBoxes::requestRecRdDpBoxRw(const GunPtr& gun) {
  const Json data{{"lv", board_.getTopGunLevel()}, {"id", gun->id}};
  return request<Payout>("RcAirAmountReward", data, &RedBoxes::responseRecRdDpBoxRw, gun->id);
}

void RedBoxes::responseRecRdDpBoxRw(const Reply<Payout>& reply, int64_t id) {
  const GunPtr box = findBox(id);
  // The seat is noted now, since the box may be removed below and listeners still need its place.
  RedBoxClaim claim{.code = reply.code, .seatId = box ? box->seatId : 0};
  if (reply.ok()) {
    board_.removeGunData(box);
    gMgr->getUserManager().updUserProperty({.amount = reply.data->amount});
    claim.items.push_back({.id = ItemId::kAmount, .count = reply.data->addAmount});
  } else if (reply.code == kNoBoxOwned) {
    if (box) box->status = RedBoxStatus::kRefused;
    isRefused_ = true;
    save_.saveGuns();
    app->addToast("天降宝箱数据异常，请重启游戏");
  } else {
    toastRefusal("网络处理异常，请稍后再试({})", reply.code);
  }
  sendMsg(kResponseRecRdDpBoxRw, claim);
}

// Null also when the id belongs to a gun that is no red box, so a late reply cannot change an
// ordinary gun.
GunPtr RedBoxes::findBox(int64_t id) const {
  const GunPtr gun = board_.getGunDataById(id);
  return gun && gun->isRedBox() ? gun : nullptr;
}

void RedBoxes::setAirAmountData(JsonView airAmount) {
  save_.setValueForKey(kDropBoxCount, airAmount["total"].get(0));
  // The owned count has to be set before placeOwnedBoxes, which fills the board up to it.
  ownedCount_ = airAmount["own_total"].get(0);
  placeOwnedBoxes(board_.getTopGunLevel());
}

void RedBoxes::placeOwnedBoxes(int level) {
  while (board_.getRedBoxCount() < ownedCount_) {
    const GunPtr box = board_.getGun(level, GunState::kRedBox);
    // Without this exit the loop would never end when no box can be placed. With three owned and
    // one on the board, two are added; surplus boxes are left alone.
    if (!box) return;
    // The server has counted these boxes already, and this status keeps requestGotRdDpBox from
    // reporting them again.
    box->status = RedBoxStatus::kAccepted;
  }
}

}  // namespace sg
