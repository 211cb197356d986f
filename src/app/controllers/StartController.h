#pragma once

#include <memory>
#include <optional>

#include "app/controllers/ControllerBase.h"
#include "app/utils/AppBase.h"

namespace sg {

/// The start scene's controller, on the older road: it leads to the first fight. The back key does nothing
/// here.
class StartController : public ControllerBase {
 public:
  explicit StartController(const SceneParams& params);

  /// The first fight, which teaches.
  void gotoFightScene();

  std::optional<int> getFightMode() const { return fightMode_; }

 protected:
  std::shared_ptr<SceneRootLayer> initSceneRootLayer() override;
  void onEnterTransitionFinish() override;

 private:
  std::optional<int> fightMode_;
};

}  // namespace sg
