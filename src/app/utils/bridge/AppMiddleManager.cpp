/*
 * Connects the game with native code in both directions. The constructor registers the phone's
 * methods and the payment callback; incoming chess and payment reports are put off through
 * delayed_ and then sent as messages, while other events pass through postEvent.
 */
#include "app/utils/bridge/AppMiddleManager.h"

#include "app/configs/BuildConfig.h"
#include "app/utils/AppBase.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/NativeReports.h"
#include "app/utils/bridge/PhoneMethods.h"
#include "engine/base/Strings.h"

namespace sg {
namespace {

constexpr char kPayCallBack[] = "Pay_callBack";
constexpr double kPayDelay = 0.1;
constexpr double kPayToastTime = 5;

/// A platform login's ticket is a secret, and the log is a file on the device.
std::string withoutTicket(const std::string& text) {
  constexpr std::string_view kLoginKey = "app.authorizeFinished|";
  if (!text.starts_with(kLoginKey)) return text;
  std::vector<std::string> fields = split(text, "|");
  // Field 0 is the key and field 2 the ticket: "app.authorizeFinished|200|abc|x" is logged as
  // "app.authorizeFinished|200|***|x". With fewer than three fields there is no ticket to hide.
  if (fields.size() >= 3) fields[2] = "***";
  return join(fields, "|");
}

void logHandled(std::string_view handler, std::string_view eventKey, const std::string& resultStr) {
  print_app("AppMiddleManager:{}", handler);
  print_app("     eventKey:{}", eventKey);
  print_app("     resultStr:{}", withoutTicket(resultStr));
}

}  // namespace

AppMiddleManager::AppMiddleManager(const Settings& settings, NativeCaller& native, Platform platform)
    : NativeBridge(settings, native, platform, CallbackTakeover::kReplace,
                   [](const std::string& eventKey, const std::string& resultStr) {
                     logHandled("handleEvent", eventKey, resultStr);
                   }) {
  if (platform == Platform::Android) addAndroidMethods(backEnd_);
  if (platform == Platform::Ios) addIosMethods(backEnd_);
  // The lambda holds this, so the destructor has to remove the callback under the same name.
  native_.setCallback(kPayCallBack, [this](const std::string& text) { Pay_callBack(text); });
}

AppMiddleManager::~AppMiddleManager() {
  native_.removeCallback(kPayCallBack);
}

void AppMiddleManager::handleChess(std::string_view eventKey, std::string_view resultStr) {
  logHandled("handleChess", eventKey, std::string(resultStr));
  // Other keys are logged and then dropped.
  if (eventKey != "Chess_callBack") return;
  // Parsing happens now, in the capture, because resultStr is a view that may be gone when the
  // delay ends.
  delayed_.after(kEventDelay, [event = launch::NativeEvent::parse(resultStr)] {
    if (event.key == "cpp.movechess") sendMsg(kMiddleMoveChess, {event.code, event.msg});
    if (event.key == "cpp.remindchess") sendMsg(kMiddleRemindChess, {event.code, event.msg});
  });
}

void AppMiddleManager::postEvent(const launch::NativeEvent& event) {
  // The base class handles the event before the game's own messages go out.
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
