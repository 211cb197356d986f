/*
 * Passes accelerometer readings to the listeners of running nodes and opens or closes SDL's
 * sensors to match the demand. Subscriptions hold their nodes weakly, so a freed node simply stops
 * counting. Changes to the subscriptions end in updateSensors, which compares what is wanted with
 * what is open.
 */
#include "engine/input/Accelerometer.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/render/Window.h"
#include "engine/scene/Node.h"

namespace sg {

Accelerometer::~Accelerometer() {
  // With no subscriptions left, updateSensors finds nothing wanted and closes whatever is open.
  subscriptions_.clear();
  updateSensors();
}

void Accelerometer::setListener(Node& node, Listener listener) {
  // Removes the node's earlier listener along with the entries of freed nodes, so a node has one
  // entry at most.
  std::erase_if(subscriptions_, [&](const Subscription& subscription) {
    const auto owner = subscription.node.lock();
    return !owner || owner.get() == &node;
  });
  if (listener) {
    subscriptions_.push_back(
        {.node = node.weak_from_this(), .listener = std::make_shared<Listener>(std::move(listener))});
  }
  updateSensors();
}

bool Accelerometer::isListening(const Node& node) const {
  return std::ranges::any_of(subscriptions_, [&](const Subscription& subscription) {
    return subscription.node.lock().get() == &node;
  });
}

bool Accelerometer::isRunning() const {
  return std::ranges::any_of(subscriptions_,
                             [](const Subscription& subscription) { return !subscription.node.expired(); });
}

void Accelerometer::accelerate(const Acceleration& reading) {
  // A listener may switch itself or another off.
  const std::vector<Subscription> listening = subscriptions_;
  for (const Subscription& subscription : listening) {
    const auto owner = subscription.node.lock();
    // Compares the shared pointer, not the node: a listener replaced during this round has a new
    // pointer, so the old one is no longer called.
    const bool isStill = std::ranges::any_of(subscriptions_, [&](const Subscription& current) {
      return current.listener == subscription.listener;
    });
    if (owner && owner->isRunning() && isStill) (*subscription.listener)(reading);
  }
  // Nodes may have been freed without unsubscribing; the next reading notices and closes the
  // sensors.
  if (!isRunning()) updateSensors();
}

void Accelerometer::updateSensors() {
  const bool wanted = isRunning() && gWindow != nullptr && gWindow->isShown();
  // An empty sensors_ stands for closed, so a device without an accelerometer is tried again at
  // each call.
  if (wanted == !sensors_.empty()) return;
  if (!wanted) {
    for (void* sensor : sensors_) SDL_SensorClose(static_cast<SDL_Sensor*>(sensor));
    sensors_.clear();
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    return;
  }
  // SDL counts these starts, so each successful one is matched by one SDL_QuitSubSystem, here or
  // on closing.
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) != SDL_SENSOR_ACCEL) continue;
    if (SDL_Sensor* sensor = SDL_SensorOpen(index)) sensors_.push_back(sensor);
  }
  // Without a sensor there is nothing to keep open.
  if (sensors_.empty()) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

}  // namespace sg
