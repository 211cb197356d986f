#pragma once

#include <concepts>
#include <type_traits>

#include "common/EventBus.h"

namespace sg {

/// The application's bus. The launcher has its own, and the two never exchange events.
inline EventBus* gMsgBus = nullptr;

template <class Payload>
void sendMsg(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
  gMsgBus->sendMsg(event, payload);
}

inline void sendMsg(Event<> event) {
  gMsgBus->sendMsg(event);
}

/// The base of whatever listens on the application's bus. Its registrations end with it.
class MsgListener : public Listener {
 public:
  MsgListener() : Listener(*gMsgBus) {}

  using Listener::regMsg;

  /// Has one of the listener's own methods handle the event: `regMsg(kEvent, &Class::handleEvent)`.
  template <class Payload, std::derived_from<MsgListener> Self>
  void regMsg(Event<Payload> event, void (Self::*method)(const Payload&)) {
    regMsg(event, [self = static_cast<Self*>(this), method](const Payload& msg) { (self->*method)(msg); });
  }
  template <class Payload, std::derived_from<MsgListener> Self>
  void regMsg(Event<Payload> event, void (Self::*method)()) {
    regMsg(event, [self = static_cast<Self*>(this), method] { (self->*method)(); });
  }
};

}  // namespace sg
