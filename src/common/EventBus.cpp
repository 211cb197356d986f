/*
 * Finds handlers by upper-cased event name and calls them in order of subscription. The bus holds
 * weak links and each `Listener` owns its subscriptions, so clearing the owner's map or the
 * `active` flag ends delivery.
 */
#include "common/EventBus.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

namespace sg {
namespace {

std::string keyOf(std::string_view name) {
  std::string key(name);
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::toupper(c); });
  return key;
}

}  // namespace

void EventBus::deliver(std::string_view name, const std::type_info& payloadType, const void* payload) {
  const auto found = subscriptions_.find(keyOf(name));
  if (found == subscriptions_.end()) return;

  // Copied because a handler may subscribe to the same event and so change the stored vector
  // during the loop.
  const auto snapshot = found->second;
  for (const auto& link : snapshot) {
    const auto subscription = link.lock();
    // A removed subscription can still be alive while a delivery holds it, hence the flag.
    if (!subscription || !subscription->active) continue;
    if (subscription->payloadType != payloadType) {
      throw std::logic_error(fmt::format("event \"{}\" is declared with two payload types", name));
    }
    subscription->handler(payload);
  }
}

void Listener::subscribe(std::string_view name, const std::type_info& payloadType,
                         std::function<void(const void*)> handler) {
  // Without this, the `emplace` below would keep the old entry.
  unsubscribe(name);
  const std::string key = keyOf(name);
  auto subscription =
      std::make_shared<EventBus::Subscription>(EventBus::Subscription{payloadType, std::move(handler)});
  auto& listeners = bus_.subscriptions_[key];
  // Dead links are pruned only here.
  std::erase_if(listeners, [](const auto& link) { return link.expired(); });
  listeners.push_back(subscription);
  subscriptions_.emplace(key, std::move(subscription));
}

void Listener::unsubscribe(std::string_view name) {
  if (auto removed = subscriptions_.extract(keyOf(name))) removed.mapped()->active = false;
}

void Listener::unregAllMsg() {
  for (const auto& [key, subscription] : subscriptions_) subscription->active = false;
  subscriptions_.clear();
}

}  // namespace sg
