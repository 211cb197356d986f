#pragma once

#include <functional>

#include "launch/scenes/LaunchScene.h"

namespace sg::launch {

class SceneBackgroundMediator;
class VersionCheck;

/// Only `kWaitIsOver` ends the scene; after the others it goes on waiting.
enum class TransitionResult { kWaitIsOver, kPanelShown, kRetry, kQuit };

/// Waits for the server information, the data sets or a hot update's file list. After ten seconds it offers
/// to retry or to quit.
class TransitionScene final : public LaunchScene {
 public:
  using Report = std::function<void(TransitionResult)>;

  TransitionScene(const VersionCheck& versionCheck, Report report);

 private:
  void init() override;
  void onEnterTransitionFinish() override;

  void checkStatus();
  void doFinishAction();

  void startPanelTimer();
  void showAuthConform();
  void rightBtnOnClicked();

  const VersionCheck& versionCheck_;
  Report report_;
  SceneBackgroundMediator* bg_ = nullptr;
  Node* pnlNetConform_ = nullptr;
};

}  // namespace sg::launch
