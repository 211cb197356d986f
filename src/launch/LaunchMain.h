#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "launch/configs/LaunchStatusConfig.h"
#include "launch/models/VersionCheck.h"

namespace sg::launch {

enum class TransitionResult;

/// The launch sequence: it leads from the logo, through whichever screens the version check calls for, to the
/// hand-over.
class LaunchMain {
 public:
  explicit LaunchMain(std::function<void()> onHandOver) : onHandOver_(std::move(onHandOver)) {}

  void start();

  LaunchStatus getStatus() const { return status_; }

 private:
  void showLogoScene();
  void showTransitionScene();
  void showUpdateScene();
  void showViduvaScene();

  void logoSceneDidShowed();
  void transitionSceneDidShow(TransitionResult result);
  void showUpdates();
  void updateSceneDidShow();
  void startApp();

  std::function<void()> onHandOver_;
  VersionCheck versionCheck_;
  LaunchStatus status_ = LaunchStatus::NONE;
  int64_t resVersionAtStart_ = 0;
};

}  // namespace sg::launch
