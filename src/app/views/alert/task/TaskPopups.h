#pragma once

namespace sg {

class AlertLayerBase;
class AlertRootLayer;

/// The catalogue's part for the tasks: `alertRoot().tasks()`. Each operation is defined beside its popup.
class TaskPopups {
 public:
  explicit TaskPopups(AlertRootLayer& root) : root_(root) {}

  AlertLayerBase* showTaskAlert();

 private:
  AlertRootLayer& root_;
};

}  // namespace sg
