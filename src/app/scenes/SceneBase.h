#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/network/Reply.h"
#include "app/uikit/ViewBase.h"

namespace sg {

class ControllerBase;
struct LoadingOptions;

/// The outcome of an authorisation that a scene other than the authorisation scene asked for.
inline constexpr Event<Reply<>> kAuthFinished{"e_auth_finished"};
inline constexpr Event<Reply<>> kAuthSwitchAccountFinished{"e_auth_switch_account_finished"};

/// The base of the application's scenes. A scene only chooses its controller and its music.
class SceneBase : public ViewBase<Scene>, public ControllerOwner {
 public:
  SceneBase();

  ControllerBase* getController() const override { return controller_; }
  /// Empty for silence.
  const std::string& getMusicName() const { return musicName_; }
  void setMusicName(std::string name) { musicName_ = std::move(name); }

  // The controller's overlays.
  void showLoading(const LoadingOptions& options);
  void hideLoading();
  /// Without `seconds` a toast stays for the usual time.
  void addToast(const std::string& text, std::optional<double> seconds = std::nullopt);

 protected:
  virtual std::shared_ptr<ControllerBase> initController();
  /// Told how long the scene was on screen.
  virtual void stSceneDuration(int64_t /*seconds*/) {}

  void init() override;
  void initEventListener() override;
  void onEnter() override;
  void onExit() override;

 private:
  void handleAuthorizeFinished(const Reply<>& reply);
  void handleAuthorizeSwitchAccountFinished(const Reply<>& reply);
  /// A player who is authorised logs in; one who is not plays alone.
  static void followAuthorization(const Reply<>& reply);

  ControllerBase* controller_ = nullptr;
  std::string musicName_;
  int64_t stTime_ = 0;
};

}  // namespace sg
