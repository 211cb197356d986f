#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace sg {

class Node;

/// A reading of the device's accelerometer: along the screen's axes in units of gravity, a device lying flat
/// reads about (0, 0, -1). The time stamp is the device's, in seconds.
struct Acceleration {
  double x = 0;
  double y = 0;
  double z = 0;
  double timestamp = 0;
};

/// The device's accelerometer, running while some node listens to it. Each reading goes to the listeners
/// whose nodes are in the running scene. The window's sensors and the driver both come in through
/// `accelerate`.
class Accelerometer {
 public:
  using Listener = std::function<void(const Acceleration& reading)>;

  Accelerometer() = default;
  ~Accelerometer();
  Accelerometer(const Accelerometer&) = delete;
  Accelerometer& operator=(const Accelerometer&) = delete;

  /// Switches it on for the node, which may have one listener; an empty listener switches it off again.
  void setListener(Node& node, Listener listener);
  bool isListening(const Node& node) const;
  /// Whether any node still listens; a node that has been freed no longer does.
  bool isRunning() const;

  void accelerate(const Acceleration& reading);

 private:
  struct Subscription {
    std::weak_ptr<Node> node;
    std::shared_ptr<Listener> listener;
  };

  /// The device's sensors are open only while somebody listens, and only on a shown window.
  void updateSensors();

  std::vector<Subscription> subscriptions_;
  std::vector<void*> sensors_;
};

inline Accelerometer* gAccelerometer = nullptr;

}  // namespace sg
