#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace sg {

/// The payload of an event that has none.
struct NoPayload {};

/// An event's name and the type of its payload, declared once beside its sender:
///
///     inline constexpr Event<GuideFinished> kEventGuideFinished{"event_guide_finished"};
template <class Payload = NoPayload>
struct Event {
  std::string_view name;
};

/// Delivers events at once, on the sender's stack. Names match whatever their letter case. A listener that is
/// removed during a delivery no longer gets it; one that is added during a delivery gets only later ones.
class EventBus {
 public:
  template <class Payload>
  void sendMsg(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
    deliver(event.name, typeid(Payload), &payload);
  }
  void sendMsg(Event<> event) { sendMsg(event, {}); }

 private:
  friend class Listener;

  struct Subscription {
    const std::type_info& payloadType;
    std::function<void(const void*)> handler;
    bool active = true;
  };

  void deliver(std::string_view name, const std::type_info& payloadType, const void* payload);

  std::map<std::string, std::vector<std::weak_ptr<Subscription>>> subscriptions_;
};

/// One object's registrations on a bus, at most one for each event. They end with the object.
class Listener {
 public:
  explicit Listener(EventBus& bus) : bus_(bus) {}
  ~Listener() { unregAllMsg(); }

  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  /// `handler` takes the payload, or nothing. It replaces this object's earlier handler for the event.
  template <class Payload, class Handler>
  void regMsg(Event<Payload> event, Handler handler) {
    subscribe(event.name, typeid(Payload), [handler = std::move(handler)](const void* payload) {
      if constexpr (std::invocable<Handler, const Payload&>) {
        handler(*static_cast<const Payload*>(payload));
      } else {
        handler();
      }
    });
  }

  template <class Payload>
  void unregMsg(Event<Payload> event) {
    unsubscribe(event.name);
  }
  void unregAllMsg();

 private:
  void subscribe(std::string_view name, const std::type_info& payloadType,
                 std::function<void(const void*)> handler);
  void unsubscribe(std::string_view name);

  EventBus& bus_;
  std::map<std::string, std::shared_ptr<EventBus::Subscription>> subscriptions_;
};

}  // namespace sg
