#pragma once

#include <optional>

#include "app/scenes/SceneBase.h"
#include "app/utils/AppBase.h"

namespace sg {

/// The game's main screen.
class HomeScene : public SceneBase {
 public:
  explicit HomeScene(SceneParams params = {});

  /// These two report how long the player stayed on the home screen, and in the room list over it.
  void didShowedRoomList();
  void didClosedRoomList();

 private:
  std::shared_ptr<ControllerBase> initController() override;
  void stSceneDuration(int64_t seconds) override;

  SceneParams params_;
  std::optional<int64_t> startShowHomeTime_;
  std::optional<int64_t> startShowRoomListTime_;
};

}  // namespace sg
