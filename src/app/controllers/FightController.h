#pragma once

#include <memory>
#include <optional>

#include "app/controllers/VipControllerBase.h"
#include "app/utils/AppBase.h"

namespace sg {

/// The fight scene's controller, on the older road. Once the fight has begun the back key is only for its
/// overlays and popups.
class FightController : public VipControllerBase {
 public:
  explicit FightController(const SceneParams& params);

  /// Mode 2 and 3 fights were started from the home scene and go back there; the others go back a scene.
  void backOnClicked() override;

  void continueOnClicked() {}
  void refightOnClicked();
  void nextGkOnClicked();

  std::optional<int> getFightMode() const { return fightMode_; }

 protected:
  std::shared_ptr<SceneRootLayer> initSceneRootLayer() override;
  void onEnterTransitionFinish() override;
  void handleDidResponseSelfInfo() override;
  void handleDidResponseUserInfo(const UserInfoNotice& msg) override;

 private:
  std::optional<int> fightMode_;
};

}  // namespace sg
