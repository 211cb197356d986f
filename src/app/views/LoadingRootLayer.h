#pragma once

#include <functional>
#include <string>

#include "app/views/public/LoadingLayer.h"

namespace sg {

class ControllerBase;

/// Holds the scene's one loading overlay.
class LoadingRootLayer : public LayerBase, public AlertHolder {
 public:
  explicit LoadingRootLayer(ControllerBase& controller) : controller_(controller) {}

  /// An overlay that is up already takes the new options.
  void showLoading(const LoadingOptions& options);
  void hideLoading();
  LoadingLayer* getLoadingLayer() const { return loadingLayer_; }
  /// An overlay uses the key up, whether or not it closes.
  bool backKeyOnClicked();

  void showLoginAgain();
  void showSwitchAccount();
  void showPayLoading();
  void showRestoreLoading();
  void showCheckVersionLoading(std::function<void()> onTimeout = {});
  void showGetingActivityInfoLoading();
  void showNetworkLoading(std::string text, double delayShowTime = 0);

 private:
  void init() override;
  void didCloseAlertLayer(AlertLayerBase& alert) override;
  /// A time-out that ends in the network-error popup.
  std::function<void(LoadingLayer&)> failWith(std::string reason);

  ControllerBase& controller_;
  LoadingLayer* loadingLayer_ = nullptr;
};

/// The loading overlay of the current scene.
LoadingRootLayer& loadingRoot();

}  // namespace sg
