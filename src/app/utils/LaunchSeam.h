#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "common/EventBus.h"
#include "engine/base/Json.h"
#include "launch/LaunchManager.h"
#include "launch/models/CustDatas.h"
#include "launch/utils/LaunchUserDefaultManager.h"

namespace sg {

/// On the launch bus: now would be a good moment for an update alert.
inline constexpr Event<> kEventAppAutoShowAlert{"e_app_auto_show_alert"};

/// All that the application asks of the launcher's managers, which live on after the hand-over.
namespace AppToLaunch {

void autoShowUpdateAlert();
void checkUpdate(bool isAuto);

template <class T>
T getValueForKey(StoreKey<T> key) {
  return gLaunchMgr->getUserDefaultManager().getValueForKey(key);
}

template <class T>
void setValueForKey(StoreKey<T> key, const std::type_identity_t<T>& value) {
  gLaunchMgr->getUserDefaultManager().setValueForKey(key, value);
}

std::vector<launch::OnOffRow> getOnlineParams();
/// The tables of the game parameters by name, as downloaded in this run; null when none were.
std::shared_ptr<const Json> getGameParam();
launch::SdkConfig getSdkConfig();

}  // namespace AppToLaunch

/// What the launcher may ask of the application. No screen of this game minds an update alert or an exit.
namespace LaunchToApp {

constexpr bool shouldAutoShowUpdateAlert() {
  return true;
}

constexpr bool shouldExit() {
  return true;
}

void showToast(const std::string& text);

}  // namespace LaunchToApp

}  // namespace sg
