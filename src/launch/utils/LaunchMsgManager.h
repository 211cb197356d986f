#pragma once

#include <type_traits>
#include <utility>

#include "common/EventBus.h"

namespace sg::launch {

/// The launcher's own bus. It lives on beside the application's after the hand-over.
inline EventBus* gLaunchBus = nullptr;

template <class Payload>
void sendLaunchMsg(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
  gLaunchBus->sendMsg(event, payload);
}

inline void sendLaunchMsg(Event<> event) {
  gLaunchBus->sendMsg(event);
}

/// The base of whatever listens on the launch bus. Its registrations end with it.
class LaunchListener {
 public:
  template <class Payload, class Handler>
  void regLaunchMsg(Event<Payload> event, Handler handler) {
    listener_.regMsg(event, std::move(handler));
  }

  template <class Payload>
  void unregLaunchMsg(Event<Payload> event) {
    listener_.unregMsg(event);
  }
  void unregAllLaunchMsg() { listener_.unregAllMsg(); }

 private:
  Listener listener_{*gLaunchBus};
};

}  // namespace sg::launch
