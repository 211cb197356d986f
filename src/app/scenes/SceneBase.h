#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/uikit/ViewBase.h"

namespace sg {

class ControllerBase;

/// The base of the application's scenes. A scene only chooses its controller and its music.
class SceneBase : public ViewBase<Scene>, public ControllerOwner {
 public:
  SceneBase();

  ControllerBase* getController() const override { return controller_; }
  /// Empty for silence.
  const std::string& getMusicName() const { return musicName_; }
  void setMusicName(std::string name) { musicName_ = std::move(name); }

 protected:
  virtual std::shared_ptr<ControllerBase> createController();
  /// Told how long the scene was on screen.
  virtual void stSceneDuration(int64_t /*seconds*/) {}

  void init() override;
  void onEnter() override;
  void onExit() override;

 private:
  ControllerBase* controller_ = nullptr;
  std::string musicName_;
  int64_t stTime_ = 0;
};

}  // namespace sg
