#pragma once

namespace sg {

class AlertLayerBase;
class Node;

/// Fights on once the stage red-packet popup closes: the home screen, which waits for it.
class StageFightTarget {
 public:
  virtual void startStageFight() = 0;

 protected:
  ~StageFightTarget() = default;
};

/// Makes `target`, a node that is a `StageFightTarget`, the target of the stage red-packet popup: whatever
/// way the popup closes, the target's fight starts, while the target lives. Any other popup is left alone.
void setStageFightTarget(AlertLayerBase& popup, Node& target);

}  // namespace sg
