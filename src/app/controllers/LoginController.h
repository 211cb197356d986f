#pragma once

#include <memory>
#include <optional>

#include "app/controllers/ControllerBase.h"

namespace sg {

class LoginSceneRootLayer;

/// Runs the login behind a progress bar, and leads to the home scene or to a popup that says what went wrong.
class LoginController : public ControllerBase {
 public:
  LoginController();

  static bool isNeedAgreePrivacyPolicy();
  /// True once this login has failed: nothing more comes of it but the popup that said so.
  bool hasLoginFailed() const { return hasLoginFailed_; }

 private:
  std::shared_ptr<SceneRootLayer> initSceneRootLayer() override;
  void init() override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void handleHttpRequestFail() override;
  void handleNetworkChange() override;

  void finishFirstStep();
  void handleResponseAuth(int code);
  void reportStatus(int code);
  void didLoginSuccessful();
  void didLoginFailed(int code);
  void returnToAuthorization();

  LoginSceneRootLayer* screen_ = nullptr;
  /// The chain's latest outcome. One that comes during the first step waits here for its end.
  std::optional<int> loginStatus_;
  bool isFirstStepOver_ = false;
  bool refuseLogin_ = false;
  bool hasLoginFailed_ = false;
  double loginStartTime_ = 0;
};

}  // namespace sg
