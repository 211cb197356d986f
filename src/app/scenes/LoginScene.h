#pragma once

#include <memory>

#include "app/controllers/LoginController.h"
#include "app/scenes/SceneBase.h"

namespace sg {

/// Logs in to the game server.
class LoginScene : public SceneBase {
 public:
  LoginScene() { setMusicName(""); }

 private:
  std::shared_ptr<ControllerBase> initController() override { return create<LoginController>(); }
};

}  // namespace sg
