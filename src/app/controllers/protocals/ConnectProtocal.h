#pragma once

#include <string>

#include "app/utils/MsgManager.h"
#include "engine/base/Scheduler.h"

namespace sg {

class ControllerBase;

/// Turns the connection's troubles into what the player sees: a quiet reconnection where the scene allows
/// one, and otherwise the network-error popup. The login manager does the counting.
class ConnectProtocal : private MsgListener {
 public:
  explicit ConnectProtocal(ControllerBase& controller) : controller_(controller) {}

  void startListening();
  void stopListening();

  static bool getIsLogin();
  /// True when logged in; otherwise the player is told why not.
  bool checkConnectStatus();
  /// Logs in again over the open socket.
  void connectAgain();
  void httpRequestFailed();
  void networkStatusChanged();

 private:
  /// False when it was too soon for another attempt, and nothing happened.
  bool autoConnectAgain();
  void socketClosed(bool wasLogin);
  void socketConnectFailed();

  void showConnecting();
  void showConnectFailed(const std::string& reason);
  void showConnectFailedToast();
  /// Nothing calls it: a successful reconnection says nothing.
  void showConnectSuccessful();
  void giveUp();
  void hideLoading();

  ControllerBase& controller_;
  Timer retry_;
};

}  // namespace sg
