#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace sg {

class Label;

/// A coin and "+amount" that rise a little from the node's place and fade. Unseen at rest.
class GoldFloat : public Node {
 public:
  static constexpr double kDuration = 1.3;

  GoldFloat();

  /// Takes the place of a float that still runs or waits. `onShown` is called when the delay is over.
  void show(double gold, double delaySeconds = 0, std::function<void()> onShown = {});
  /// Keeps the present float from being seen. Its `onShown` is still called.
  void conceal() { setVisible(false); }

 private:
  Node* amount_;
  Label* label_;
};

}  // namespace sg
