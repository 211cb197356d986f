#include "app/utils/bridge/AppMiddleManager.h"

#include "app/configs/BuildConfig.h"
#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/NativeReports.h"
#include "app/utils/bridge/PhoneMethods.h"

namespace sg {
namespace {

constexpr char kPayCallBack[] = "Pay_callBack";
constexpr double kPayDelay = 0.1;
constexpr double kPayToastTime = 5;

}  // namespace

AppMiddleManager::AppMiddleManager(const Settings& settings, NativeCaller& native, Platform platform)
    : NativeBridge(settings, native, platform) {
  if (platform == Platform::Android) addAndroidMethods(backEnd_);
  if (platform == Platform::Ios) addIosMethods(backEnd_);
  native_.setCallback(kPayCallBack, [this](const std::string& text) { Pay_callBack(text); });
}

AppMiddleManager::~AppMiddleManager() {
  native_.removeCallback(kPayCallBack);
}

void AppMiddleManager::handleChess(std::string_view eventKey, std::string_view resultStr) {
  print_app("AppMiddleManager:handleChess eventKey:{} resultStr:{}", eventKey, resultStr);
  if (eventKey != "Chess_callBack") return;
  delayed_.after(kEventDelay, [event = launch::NativeEvent::parse(resultStr)] {
    if (event.key == "cpp.movechess") sendMsg(kMiddleMoveChess, {event.code, event.msg});
    if (event.key == "cpp.remindchess") sendMsg(kMiddleRemindChess, {event.code, event.msg});
  });
}

void AppMiddleManager::postEvent(const launch::NativeEvent& event) {
  // The other fields stay out of the log: a login's carry the ticket.
  print_app("AppMiddleManager:handleEvent {}|{}", event.key, event.code);
  NativeBridge::postEvent(event);
  postNativeEvent(event);
}

void AppMiddleManager::Pay_callBack(const std::string& text) {
  delayed_.after(kPayDelay, [text] {
    sendMsg(kMiddleDidPay, parsePayResult(text));
    if (!kIsRelease && kToastPayError) app->addToast(text, kPayToastTime);
  });
}

}  // namespace sg
