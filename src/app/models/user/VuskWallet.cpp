/*
 * Tracks which cash-out accounts are bound, starting from the copy in the user defaults. The
 * server's answer replaces that copy, and a successful binding updates it in memory at once and
 * schedules a forced request to confirm it. Listeners get events and read the details from the
 * wallet itself.
 */
#include "app/models/user/VuskWallet.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/utils/AppBase.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "common/Settings.h"
#include "launch/LaunchManager.h"

namespace sg {
namespace {

constexpr StoreKey<VuskBindInfo> kVuskBindInfo{"kVuskBindInfo"};
constexpr std::string_view kCashInfoMessage = "GetVskWithdrawData";
constexpr double kRefreshDelay = 1;

}  // namespace

// Reads both the stored copy and the server's answer. The flags are numbers: above 0 means bound,
// and a missing one counts as 0.
VuskBindInfo VuskBindInfo::fromJson(JsonView json) {
  return {.isBindWx = json["is_bind_wx"].get(0) > 0,
          .wxNickname = json["wx_nickname"].text(),
          .isBindAliPay = json["is_bind_ali_pay"].get(0) > 0,
          .alipayNickname = json["alipay_nickname"].text(),
          .payMethod = json["pay_method"].get<std::vector<VuskWay>>()};
}

// Must write the keys and number flags that fromJson reads, or the stored copy would not come
// back.
Json VuskBindInfo::toJson() const {
  return {{"is_bind_wx", int{isBindWx}},
          {"wx_nickname", wxNickname},
          {"is_bind_ali_pay", int{isBindAliPay}},
          {"alipay_nickname", alipayNickname},
          {"pay_method", payMethod}};
}

VuskWallet::VuskWallet() : bindInfo_(getValue(kVuskBindInfo)) {
  regMsg(kMiddleCashBindFinished, &VuskWallet::handleCashBindFinish);
}

bool VuskWallet::getVuskInfoBoolRequest() const {
  return hasCashInfo_ || isInFlight(kCashInfoMessage);
}

bool VuskWallet::requestVuskCashInfo(bool force) {
  // Without force, one successful answer is enough for the run. After a failure hasCashInfo_ is
  // still false, so the next call may ask again.
  if (!force && getVuskInfoBoolRequest()) return false;
  const bool isSent =
      request<Json>(kCashInfoMessage, {{"app_id", gLaunchMgr->getSettings().appId}, {"force", int{force}}},
                    &VuskWallet::responseVuskCashInfo);
  // Set only when the request went out, so a failed attempt leaves no mark for a later answer.
  if (isSent) isRefreshing_ = force;
  return isSent;
}

void VuskWallet::responseVuskCashInfo(const Reply<Json>& reply) {
  // The mark is cleared before the listeners run, so a new request made by one of them can set it
  // afresh.
  isAnsweringRefresh_ = std::exchange(isRefreshing_, false);
  announceCashInfo(reply);
  isAnsweringRefresh_ = false;
}

void VuskWallet::announceCashInfo(const Reply<Json>& reply) {
  if (!reply.ok()) return sendMsg(kResponseVuskCashInfo, {.code = reply.code});

  const JsonView data = *reply.data;
  hasCashInfo_ = true;
  data["pay_title"].readInto(description_);
  bindInfo_ = VuskBindInfo::fromJson(data);
  // The server's answer spells this key differently from the stored copy, so fromJson alone would
  // miss the nickname.
  bindInfo_.alipayNickname = data["alipay_nick_name"].text();
  setValue(kVuskBindInfo, bindInfo_);
  // The payload is empty; it only marks success.
  sendMsg(kResponseVuskCashInfo, {.code = reply.code, .data = NoPayload{}});
}

void VuskWallet::handleCashBindFinish(const CashBindResult& event) {
  const Json parsed = parseJson(event.data);
  const JsonView fields = parsed;
  const VuskBindResult result{.code = event.code,
                              .way = fields["way"].as<VuskWay>(),
                              .str = fields["str"].text(),
                              .error = fields["error"].text()};

  // A success that names no way cannot be assigned to an account, so it takes the branch of the
  // failures.
  if (result.code == NetCode::OK && result.way) {
    if (result.way == VuskWay::kVuskAuthWX) {
      bindInfo_.isBindWx = true;
      bindInfo_.wxNickname = result.str;
    } else if (result.way == VuskWay::kVuskAuthZFB) {
      bindInfo_.isBindAliPay = true;
      bindInfo_.alipayNickname = result.str;
    }
    // Only the server's answer writes the bindings to the user defaults; until then the change
    // above is in memory.
    refresh_ = gScheduler->after(kRefreshDelay, [this] { requestVuskCashInfo(/*force=*/true); });
  } else {
    app->addToast(fmt::format("绑定失败:code=({}){}", result.error, result.str));
  }
  sendMsg(kResponseVuskBindInfo, result);
}

bool VuskWallet::getVuskBoolSupportPayMethod(VuskWay way) const {
  return std::ranges::find(bindInfo_.payMethod, way) != bindInfo_.payMethod.end();
}

const VuskDeviceInfo& VuskWallet::getVuskDeviceInfo() {
  // The platform is asked once, and the result is kept for later calls.
  if (!deviceInfo_) {
    const Json parsed = parseJson(gAppMiddleMgr->cash_vuskGetDeviceInfo());
    deviceInfo_ = {.tuid = JsonView(parsed)["tuid"].text(), .tk = JsonView(parsed)["tk"].text()};
  }
  return *deviceInfo_;
}

}  // namespace sg
