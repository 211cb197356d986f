/*
 * Ties a manager's life to its message subscriptions: `init` subscribes before it reads the
 * configuration, and `clear` undoes both kinds of listening.
 */
#include "app/models/ManagerBase.h"

#include "app/configs/EventConfig.h"
#include "app/network/NetEvents.h"

namespace sg {

void ManagerBase::init() {
  initEventListener();
  initConfig();
}

void ManagerBase::clear() {
  clearEventListener();
  clearPublishListener();
}

void ManagerBase::clearPublishListener() {
  // Each publisher is silenced while it still exists, since the next line destroys it.
  for (const auto& publisher : publisherArr_) publisher->clearEventListener();
  publisherArr_.clear();
}

void ManagerBase::initEventListener() {
  regMsg(EVENT_CHANGE_DAY, &ManagerBase::didChangeDay);
  regMsg(EVENT_SOCKET_CLOSE, &ManagerBase::didDisconnectedSocket);
  regMsg(EVENT_SOCKET_CONNECT_FAIL, &ManagerBase::didDisconnectedSocket);
  // A failed request without `needDisconnect` stops here.
  regMsg(EVENT_HTTP_REQUEST_FAIL, [this](const HttpFailure& failure) {
    if (failure.needDisconnect) didDisconnectedHttp();
  });
}

}  // namespace sg
