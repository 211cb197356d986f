#include <string>

#include "FuzzTargets.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/utils/bridge/NativeReports.h"
#include "common/Settings.h"
#include "engine/base/ScopedGlobal.h"
#include "engine/native/NativeCaller.h"
#include "launch/bridge/NativeEvent.h"
#include "launch/utils/LaunchMsgManager.h"

// The texts with which a phone's native code calls back into the game: "key|code|msg|..." for events, nine
// fields for a payment, and a chess engine's reports. They go in by the name that native code calls, through
// the application's bridge, and out as events on both buses. The first byte picks the callback.
namespace sg::fuzz {
namespace {

struct Stage {
  Settings settings = Settings::load();
  Scheduler scheduler;
  ScopedGlobal<Scheduler> publishedScheduler{gScheduler, scheduler};
  EventBus bus;
  ScopedGlobal<EventBus> publishedBus{gMsgBus, bus};
  EventBus launchBus;
  ScopedGlobal<EventBus> publishedLaunchBus{launch::gLaunchBus, launchBus};
  NativeCaller native;
  AppMiddleManager bridge{settings, native, Platform::Android};
};

}  // namespace

int fuzzNativeText(const uint8_t* data, size_t size) {
  static Stage stage;
  if (size == 0) return 0;
  const std::string text(asText(data + 1, size - 1));
  // Leaving the game is no reading of the text, and needs a running game to leave.
  if (launch::NativeEvent::parse(text).key == "app.exit") return 0;

  switch (data[0] % 3) {
    case 0:
      if (!stage.native.invokeCallback("Event_callBack", text)) fail("the bridge took no events");
      break;
    case 1:
      if (!stage.native.invokeCallback("Pay_callBack", text)) fail("the bridge took no payments");
      break;
    default:
      stage.bridge.handleChess("Chess_callBack", text);
      (void)parseNumberList(text);
      break;
  }
  stage.scheduler.advance(1);
  return 0;
}

}  // namespace sg::fuzz
