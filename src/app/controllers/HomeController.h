#pragma once

#include <memory>

#include "app/controllers/ControllerBase.h"
#include "app/models/st/StValue.h"
#include "app/utils/AppBase.h"

namespace sg {

class HomeMainLayer;
struct RedBoxClaim;

/// The controller of the home scene: it runs the chain of start-up popups, and shows the rewards that the
/// server's replies bring.
class HomeController : public ControllerBase {
 public:
  explicit HomeController(SceneParams params);

  void backOnClicked() override;
  void showStartAlert(int reason) override;
  /// Holds the guide's overlay still and answers whether the older guide's first step may start; `info` goes
  /// to analytics when it may.
  bool clickChooseHallGuideBtn(const StValue& info);

 private:
  std::shared_ptr<SceneRootLayer> initSceneRootLayer() override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void handleEnterForeground() override;

  void explainArrival();
  /// Has the items of each successful reply shown.
  template <class... Replies>
  void showItemsOf(Event<Replies>... events);
  void handleResponseRecDropBoxRw(const RedBoxClaim& claim);

  SceneParams params_;
  HomeMainLayer* mainLayer_ = nullptr;
};

}  // namespace sg
