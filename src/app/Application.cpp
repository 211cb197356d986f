#include "app/Application.h"

#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/configs/BuildConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/st/STManager.h"
#include "app/network/NetworkClients.h"
#include "app/uikit/KitElements.h"
#include "app/utils/AssetNames.h"
#include "app/utils/AudioManager.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/Log.h"
#include "app/utils/MsgManager.h"
#include "app/utils/NetworkManager.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/SheetPreloader.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/XKTime.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/test/TestTextStyle.h"
#include "engine/base/ScopedGlobal.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/layout/Layouts.h"
#include "launch/models/viduva/ViduvaVersion.h"
#include "launch/utils/LaunchLog.h"

namespace sg {
namespace {

constexpr char kIconFolder[] = "res/image/icon";

std::unique_ptr<AppLog> openDebugLog() {
  return kIsRelease ? nullptr : std::make_unique<AppLog>(gAppMiddleMgr->device_getUserDataSavePath());
}

EventBus openBus() {
  print_app("...........MsgManager:init().................");
  return {};
}

}  // namespace

/// In the order of their start: each may use those above it, for as long as it lives.
struct Application::Services {
  explicit Services(const ApplicationOptions& options)
      : bridge(options.settings, options.native, options.platform), clients(options.settings) {}

  AppMiddleManager bridge;
  ScopedGlobal<AppMiddleManager> publishedBridge{gAppMiddleMgr, bridge};
  std::unique_ptr<AppLog> log = openDebugLog();
  EventBus bus = openBus();
  ScopedGlobal<EventBus> publishedBus{gMsgBus, bus};
  DebugTrace debugTrace;

  UserDefaultManager userDefaults;
  ScopedGlobal<UserDefaultManager> publishedUserDefaults{gUserDefaultMgr, userDefaults};
  XKTime time;
  TodayManager today;
  ScopedGlobal<TodayManager> publishedToday{gTodayMgr, today};
  OnlineParamManager onlineParams;
  ScopedGlobal<OnlineParamManager> publishedOnlineParams{gOnlineParamMgr, onlineParams};

  AudioManager audio;
  ScopedGlobal<AudioManager> publishedAudio{gAudioMgr, audio};
  ClickSound clickSound = [this](const std::string& name) { audio.playSound(name); };
  ScopedGlobal<ClickSound> publishedClickSound{gClickSound, clickSound};
  NetworkManager networkWatcher;
  ScopedGlobal<NetworkManager> publishedNetworkWatcher{gNetworkManager, networkWatcher};
  NetworkClients clients;

  TestTextStyle testTextStyle;
  ScopedGlobal<TestTextStyle> publishedTestTextStyle{gTestTextStyle, testTextStyle};
  GameApp gameApp;
  ManagerRegistry managers;
  /// The home screen's largest pictures take a few tenths of a second to decode, which the login hides. The
  /// red packets are among them, since a greeting with one opens as the home screen does: the envelope, the
  /// envelope opened and the buttons that cash it out; and so are the popups' frames, which that greeting and
  /// any first popup stand in.
  SheetPreloader homeSheets{{"texture/battle.plist", "texture/guns.plist", "texture/unc_public.plist",
                             "texture/unc_btn.plist", "texture/unc_alert.plist", "texture/red_packets.plist",
                             "texture/envelope_open.plist", "texture/cashout.plist"}};
  ScopedGlobal<STManager> publishedAnalytics{gXKSTMgr, managers.getSTManager()};
};

Application::Application(const ApplicationOptions& options) {
  launch::printConsole("AppMain:start");
  kIsRelease = options.isRelease;
  PayBaseUrl.clear();
  services_ = std::make_unique<Services>(options);
  kAudioFileSuffix = gAppMiddleMgr->getAudioFileSuffix();
  gFiles->addSearchPath(kIconFolder, /*front=*/true);
  gFiles->addSearchPath(launch::getViduvaDirectory() + kIconFolder, /*front=*/true);

  defineKitElements(*gLayouts);

  gNetworkManager->startLinstener();
  gMgr->initPublishListener();
  gXKSTMgr->startSendEventScheduler();
  launch::printConsole("app.init");
  services_->gameApp.run();
}

Application::~Application() {
  // Scenes use the managers as they leave, and a save may read any of them.
  gDirector->clearScenes();
  GameState::flushAll();
}

}  // namespace sg
