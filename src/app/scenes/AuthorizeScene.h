#pragma once

#include <optional>
#include <string>

#include "app/models/login/Authorizer.h"
#include "app/scenes/SceneBase.h"
#include "app/utils/bridge/BridgeEvents.h"
#include "app/views/public/LoadingBackgroundMediator.h"

namespace sg {

class Button;

/// The first scene, and the one to fall back to when the server voids the session. It has the platform
/// authorise the player, has a ticket verified, and goes on to the login scene.
class AuthorizeScene : public SceneBase {
 public:
  AuthorizeScene();

  void showAuthorizeLoading();

 private:
  void init() override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;

  void reLoginOnClicked();
  void handleSdkAuthFinished(const AuthResult& result);
  void handleResponseSdkAuthLogin(const Reply<VerifiedAccount>& reply);
  void showFailure(const std::string& tips);
  void showButtons();
  void showLoginScene();

  std::optional<LoadingBackgroundMediator> background_;
  Button* btnRelogin_ = nullptr;
  Button* btnCall_ = nullptr;
  bool loginSuccess_ = false;
};

}  // namespace sg
