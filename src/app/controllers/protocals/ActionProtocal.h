#pragma once

namespace sg {

class ControllerBase;
struct EventAction;

/// Runs what the button of a notice asks for. Most of the actions lead to screens that this game doesn't
/// have, and do nothing.
class ActionProtocal {
 public:
  explicit ActionProtocal(ControllerBase& controller) : controller_(controller) {}

  void doEventAction(const EventAction& action) const;

 private:
  ControllerBase& controller_;
};

}  // namespace sg
