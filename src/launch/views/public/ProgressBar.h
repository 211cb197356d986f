#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace sg {
class Node;
}

namespace sg::launch {

enum class BarState { kIdle, kReady, kMoving, kFinished, kFailed, kPaused };

/// The bar's fill while all is well, and once the download has failed or paused.
struct BarImages {
  std::string_view going;
  std::string_view stopped;
};

/// Shows a download of either kind: a bar with its percentage, and an icon for its state.
class ProgressBar {
 public:
  ProgressBar(Node& root, BarImages images) : root_(root), images_(images) {}
  virtual ~ProgressBar() = default;

  /// `status` is the download's own status, several of which may look alike; the pictures change with it.
  void show(int status, BarState state, double percent, std::string_view text);

 protected:
  /// `hadStatus` is false the first time.
  virtual void showState(BarState state, bool hadStatus);

  Node& root_;

 private:
  void showIcon(BarState state);

  BarImages images_;
  std::optional<int> status_;
};

/// The small bar for the top of a screen. It fades while the download runs, and blinks when it has ended.
class TopProgressBar final : public ProgressBar {
 public:
  /// `onEnded` runs when the download finishes, fails or pauses while the bar is watching.
  TopProgressBar(Node& root, std::function<void()> onClicked, std::function<void()> onEnded);

 private:
  void showState(BarState state, bool hadStatus) override;

  std::function<void()> onEnded_;
  bool isBlinking_ = false;
};

}  // namespace sg::launch
