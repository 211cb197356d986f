#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/uikit/alert/AlertLayerBase.h"

namespace sg {

class LoadingLayer;

struct LoadingOptions {
  std::string text;
  /// Seconds before anything shows, so that a quick reply causes no flicker.
  double delayShowTime = 0;
  /// The time-out.
  std::optional<double> delayTime;
  /// Runs at the time-out; without it the overlay hides itself.
  std::function<void(LoadingLayer&)> callBack;
  /// Dims the screen and swallows touches.
  bool needBlock = false;
  bool enableBackKeyToClose = false;
  bool enableOutside = false;
  /// The screen's centre unless given.
  std::optional<Vec2> pos;
};

/// A spinner with a hint, shown while the game waits for a server.
class LoadingLayer : public AlertLayerBase {
 public:
  LoadingLayer();

  /// Options without a time-out leave a running one in force.
  void reset(const LoadingOptions& options);

  void setNeedBlock(bool isBlocking);
  /// Moves the spinner, and the hint with it.
  void setCirclePosition(Vec2 position);
  /// Replaces a running time-out; without `seconds` it leaves that one in force.
  void setDelayTime(std::optional<double> seconds, std::function<void(LoadingLayer&)> callBack = {});
  double getDelayShowTime() const { return delayShowTime_; }
  void setDelayShowTime(double seconds) { delayShowTime_ = seconds; }

 private:
  double delayShowTime_ = 0;
};

}  // namespace sg
