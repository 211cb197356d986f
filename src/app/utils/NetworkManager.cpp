#include "app/utils/NetworkManager.h"

#include "app/configs/EventConfig.h"
#include "app/utils/MsgManager.h"
#include "app/utils/bridge/AppMiddleManager.h"

namespace sg {
namespace {

constexpr double kPollInterval = 2;

}  // namespace

NetworkStatus NetworkManager::getNetStatus() {
  if (!netStatus_) netStatus_ = gAppMiddleMgr->app_getNetworkType();
  return *netStatus_;
}

void NetworkManager::startLinstener() {
  if (!schedulerHandle_.active()) schedulerHandle_ = gScheduler->every(kPollInterval, [this] { tick(); });
}

void NetworkManager::tick() {
  const NetworkStatus current = gAppMiddleMgr->app_getNetworkType();
  if (current == getNetStatus()) return;
  setNetStatus(current);
  sendMsg(EVENT_NETWORK_STATUS_CHANGE, {.status = current});
}

}  // namespace sg
