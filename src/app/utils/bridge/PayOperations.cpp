/*
 * Starts payments and cash binding through the phone's back end, and acts in its place on the
 * desktop. There a payment fails at once and a binding succeeds after a short delay, both reported
 * on the bus.
 */
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/bridge/NativeReports.h"

namespace sg {
namespace {

constexpr int kPayError = 201;
constexpr int kPayBySms = 1;
constexpr double kDesktopBindTime = 0.1;

}  // namespace

// The two phones want different types: Android takes the uid as a number and payType as text, iOS
// the reverse, followed by give and orderId. On iOS the arguments must keep the order of the
// registered keys.
std::string AppMiddleManager::pay_pay(const PayOrder& order) {
  if (platform_ == Platform::Android) {
    return *backEnd_.ask<std::string>("pay_pay", order.uid, order.gid, order.price,
                                      std::to_string(order.payType), order.productName, order.productDesc,
                                      order.orderRandNum);
  }
  if (platform_ == Platform::Ios) {
    return *backEnd_.ask<std::string>("pay_pay", std::to_string(order.uid), order.gid, order.price,
                                      order.payType, order.productName, order.productDesc, order.orderRandNum,
                                      order.give, order.orderId);
  }
  // orderId carries the game's own number, and payType is reported as 1 whatever the order says.
  sendMsg(kMiddleDidPay, {.code = kPayError,
                          .actMsg = "error",
                          .uid = order.uid,
                          .gid = order.gid,
                          .price = order.price,
                          .payType = kPayBySms,
                          .orderId = order.orderRandNum,
                          .errorMsg = "error",
                          .errorCode = kPayError});
  return {};
}

// No answer gives an empty list, but an empty text gives no list at all, so callers must keep the
// two apart. "1,4" gives 1 and 4.
std::optional<std::vector<int>> AppMiddleManager::pay_getEnableSmsPayGoodsIdList() {
  if (platform_ == Platform::Ios) return std::vector{0};
  const auto answer = backEnd_.ask<std::string>("pay_getEnableSmsPayGoodsIdList");
  if (answer && answer->empty()) return std::nullopt;
  return parseNumberList(answer.value_or(""));
}

void AppMiddleManager::pay_setGoodsJfidListString(std::string_view goodsJfidListString) {
  if (!backEnd_.tell("pay_setGoodsJfidListString", goodsJfidListString)) {
    print_app("goodsJfidListString {}", goodsJfidListString);
  }
}

void AppMiddleManager::pay_setWechat(std::string_view payWechat) {
  if (!backEnd_.tell("pay_setWechat", payWechat)) print_app("payWechat {}", payWechat);
}

bool AppMiddleManager::cash_vuskBind(int way, int64_t amount) {
  if (const auto answer = backEnd_.ask<bool>("cash_vuskBind", way, amount)) return *answer;
  // The delay lets the caller receive true before the event comes.
  delayed_.after(kDesktopBindTime, [] {
    sendMsg(kMiddleCashBindFinished, {.code = 200, .data = R"({"way":20000,"str":"微信"})"});
  });
  return true;
}

}  // namespace sg
