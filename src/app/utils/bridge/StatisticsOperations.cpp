/*
 * Passes usage statistics to the phone through the back end. The purchase and item methods print
 * their values to the log when the back end does not take the call; page views, events and user
 * data are then dropped silently. Values of mixed type travel as NativeValue and are turned into
 * text only for that log.
 */
#include <string>
#include <variant>

#include <fmt/format.h>

#include "app/utils/Log.h"
#include "app/utils/bridge/AppMiddleManager.h"

namespace sg {
namespace {

/// A value as the desktop's log writes it: a number without a needless ".0", a text as it stands.
std::string shown(const NativeValue& value) {
  // The order of the checks does not matter, since a variant holds one alternative at a time; what
  // is left over prints as nil.
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
  if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return "nil";
}

}  // namespace

void AppMiddleManager::st_beginLogPageView(std::string_view pageName) {
  backEnd_.tell("st_beginLogPageView", pageName);
}

void AppMiddleManager::st_endLogPageView(std::string_view pageName) {
  backEnd_.tell("st_endLogPageView", pageName);
}

void AppMiddleManager::st_event(std::string_view eventId, std::string_view label) {
  backEnd_.tell("st_event", eventId, label);
}

void AppMiddleManager::st_beginEvent(std::string_view eventId, std::string_view label) {
  backEnd_.tell("st_beginEvent", eventId, label);
}

void AppMiddleManager::st_endEvent(std::string_view eventId, std::string_view label) {
  backEnd_.tell("st_endEvent", eventId, label);
}

void AppMiddleManager::st_pay(const NativeValue& cash, const NativeValue& source, const NativeValue& itemId,
                              const NativeValue& amount, const NativeValue& price) {
  // Native code takes the source last.
  if (backEnd_.tell("st_pay", cash, itemId, amount, price, source)) return;
  // The log keeps the order of the parameters, with source second, unlike the call to native code.
  print_app("AppMiddleManager:st_pay: {} {} {} {} {}", shown(cash), shown(source), shown(itemId),
            shown(amount), shown(price));
}

void AppMiddleManager::st_buy(const NativeValue& itemId, const NativeValue& amount,
                              const NativeValue& price) {
  // A call that was taken ends here, so its values are not logged as well.
  if (backEnd_.tell("st_buy", itemId, amount, price)) return;
  print_app("AppMiddleManager:st_buy: {} {} {}", shown(itemId), shown(amount), shown(price));
}

void AppMiddleManager::st_use(const NativeValue& itemId, const NativeValue& amount,
                              const NativeValue& price) {
  if (backEnd_.tell("st_use", itemId, amount, price)) return;
  print_app("AppMiddleManager:st_use: {} {} {}", shown(itemId), shown(amount), shown(price));
}

// source is last both here and in the native call, unlike st_pay(), whose callers pass it second.
void AppMiddleManager::st_bonus(const NativeValue& itemId, const NativeValue& amount,
                                const NativeValue& price, const NativeValue& source) {
  if (backEnd_.tell("st_bonus", itemId, amount, price, source)) return;
  print_app("AppMiddleManager:st_bonus: {} {} {} {}", shown(itemId), shown(amount), shown(price),
            shown(source));
}

void AppMiddleManager::st_setUserLevel(int level) {
  backEnd_.tell("st_setUserLevel", level);
}

// The order is that of the iOS keys userId, sex, age and platform. sex and age are both int, so
// the compiler would not notice a swap.
void AppMiddleManager::st_setUserInfo(std::string_view userId, int sex, int age, std::string_view platform) {
  backEnd_.tell("st_setUserInfo", userId, sex, age, platform);
}

void AppMiddleManager::st_onProfileSignIn(std::string_view first, std::string_view second) {
  backEnd_.tell("st_onProfileSignIn", first, second);
}

}  // namespace sg
