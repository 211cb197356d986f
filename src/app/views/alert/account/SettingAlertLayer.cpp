/*
 * Shows the account and version text, two sound switches, the agreement links and the way out of
 * the game. The popup keeps no current switch state of its own: a click flips the stored value,
 * drives the audio manager to match, and redraws both switches from the store. The values found at
 * the start are kept aside, and the close button reports them beside the current ones. The exit
 * button sends a different report, without the switches.
 */
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/configs/GameStateConfig.h"
#include "app/models/ManagerRegistry.h"
#include "app/models/game/Board.h"
#include "app/models/game/GameManager.h"
#include "app/models/st/STManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/alert/AlertLayerBase.h"
#include "app/utils/AudioManager.h"
#include "app/utils/UserDefaults.h"
#include "app/utils/bridge/AppMiddleManager.h"
#include "app/views/AlertRootLayer.h"
#include "app/views/alert/account/AccountPopups.h"
#include "common/Settings.h"
#include "launch/LaunchManager.h"
#include "launch/configs/LaunchGlobals.h"

namespace sg {
namespace {

constexpr double kSwitchSaveDelay = 0.1;

/// What customer service asks for.
std::string versionLine() {
  return fmt::format("用户账号：{}\n用户等级：{}\n当前版本：{}.{}.{}({}{})", getValue(kPid),
                     gMgr->getGameManager().board().getTopGunLevel(), gAppMiddleMgr->device_getVersion(),
                     gLaunch->kResVersion, gLaunch->LaunchDataVerNum, gAppMiddleMgr->device_getChannelId(),
                     gMgr->getUserManager().getGroupTag());
}

/// Answers the new state.
bool flip(StoreKey<bool> key) {
  const bool isOn = !getValue(key);
  // The callers redraw through getValue right after this, so the store has to answer the new value
  // at once, whatever the delay.
  gUserDefaultMgr->setValueForKey(key, isOn, kSwitchSaveDelay);
  return isOn;
}

/// The music and sound switches, the agreements and the way out of the game.
class SettingAlertLayer : public AlertLayerBase {
 public:
  SettingAlertLayer() : AlertLayerBase({.layout = "ccs/app/alert/layer_setting_alert"}) {}

 private:
  void initLayout() override {
    setText("labVerInfo", versionLine());
    showSwitches();
    onClick("btnMusic", [this] { musicOnClicked(); });
    // Silent, since switching the sound on plays a sample of its own.
    onClick(
        "btnEffect", [this] { effectOnClicked(); }, "");
    onClick("btnServer", [] { gAppMiddleMgr->openUrl(gLaunchMgr->getSettings().serviceAgreementUrl); });
    onClick("btnSecret", [] { gAppMiddleMgr->openUrl(gLaunchMgr->getSettings().secretAgreementUrl); });
    onClick("btnExitGame", [this] { exitOnClicked(); });
    onClick("btnClose", [this] { closeOnClicked(); });
  }

  void showSwitches() {
    showSwitch("btnMusic", "labMusic", getValue(kBgMusicState));
    showSwitch("btnEffect", "labEffect", getValue(kSoundState));
  }

  void showSwitch(std::string_view button, std::string_view label, bool isOn) {
    // Both buttons have children of these names, so each lookup starts from its own button.
    view(button)->view("btn_switch_on")->setVisible(isOn);
    view(button)->view("btn_switch_off")->setVisible(!isOn);
    setText(label, isOn ? "开启" : "关闭");
  }

  void musicOnClicked() {
    if (flip(kBgMusicState)) {
      gAudioMgr->resumeBackgroundMusic();
    } else {
      gAudioMgr->pauseBackgroundMusic();
    }
    showSwitches();
  }

  void effectOnClicked() {
    if (flip(kSoundState)) {
      gAudioMgr->playSound("click");
    } else {
      gAudioMgr->stopAllEffect();
    }
    showSwitches();
  }

  void exitOnClicked() {
    gXKSTMgr->stLESettingAlertClicked("退出游戏");
    alertRoot().showExit();
    close();
  }

  void closeOnClicked() {
    gXKSTMgr->stLESettingAlertClose(oldMusic_, getValue(kBgMusicState), oldSound_, getValue(kSoundState));
    close();
  }

  // Read at construction, before initLayout connects a button, so no click here can have changed
  // them yet.
  bool oldMusic_ = getValue(kBgMusicState);
  bool oldSound_ = getValue(kSoundState);
};

}  // namespace

AlertLayerBase* AccountPopups::showSettingAlert() {
  return root_.open<SettingAlertLayer>();
}

}  // namespace sg
