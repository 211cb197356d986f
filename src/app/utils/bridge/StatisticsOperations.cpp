#include "app/utils/Log.h"
#include "app/utils/bridge/AppMiddleManager.h"

namespace sg {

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

void AppMiddleManager::st_pay(int cash, int source, int itemId, int amount, int price) {
  // Native code takes the source last.
  if (backEnd_.tell("st_pay", cash, itemId, amount, price, source)) return;
  print_app("AppMiddleManager:st_pay: {} {} {} {} {}", cash, source, itemId, amount, price);
}

void AppMiddleManager::st_buy(int itemId, int amount, int price) {
  if (backEnd_.tell("st_buy", itemId, amount, price)) return;
  print_app("AppMiddleManager:st_buy: {} {} {}", itemId, amount, price);
}

void AppMiddleManager::st_use(int itemId, int amount, int price) {
  if (backEnd_.tell("st_use", itemId, amount, price)) return;
  print_app("AppMiddleManager:st_use: {} {} {}", itemId, amount, price);
}

void AppMiddleManager::st_bonus(int itemId, int amount, int price, int source) {
  if (backEnd_.tell("st_bonus", itemId, amount, price, source)) return;
  print_app("AppMiddleManager:st_bonus: {} {} {} {}", itemId, amount, price, source);
}

void AppMiddleManager::st_setUserLevel(int level) {
  backEnd_.tell("st_setUserLevel", level);
}

void AppMiddleManager::st_setUserInfo(std::string_view userId, int sex, int age, std::string_view platform) {
  backEnd_.tell("st_setUserInfo", userId, sex, age, platform);
}

void AppMiddleManager::st_onProfileSignIn(std::string_view first, std::string_view second) {
  backEnd_.tell("st_onProfileSignIn", first, second);
}

}  // namespace sg
