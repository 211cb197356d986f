#pragma once

namespace sg {

class ControllerBase;
class HomeTutorial;

/// What greets the player on the home screen, one thing at a time and in a fixed order: the new player's red
/// packet, the tutorial, cash-out, the offline earnings, the sign-in and the attestation.
class StartAlertChain {
 public:
  StartAlertChain(ControllerBase& controller, HomeTutorial& tutorial)
      : controller_(controller), tutorial_(tutorial) {}

  /// Opens the first that is due, unless a popup is open, and answers whether anything now holds the screen.
  bool showNext();

 private:
  // Each answers true when the chain must stop at it.
  bool autoShowNewRd();
  bool autoShowGuide();
  bool autoShowRdAlert();
  bool autoShowOffline();
  bool autoShowSign();
  bool autoShowAttest();

  ControllerBase& controller_;
  HomeTutorial& tutorial_;
};

}  // namespace sg
