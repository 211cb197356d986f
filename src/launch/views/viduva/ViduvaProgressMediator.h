#pragma once

#include <memory>

#include "launch/configs/LaunchStatusConfig.h"
#include "launch/views/Mediator.h"
#include "launch/views/public/ProgressBar.h"

namespace sg::launch {

inline constexpr Event<> kViduvaTopBarClicked{"e_viduva_top_bar_clicked"};
inline constexpr Event<ViduvaStatus> kViduvaAutoShowAlert{"e_viduva_auto_show_alert"};

/// A progress bar that follows the hot update.
class ViduvaProgressMediator : public Mediator {
 public:
  explicit ViduvaProgressMediator(Node& component);

 protected:
  ViduvaProgressMediator(Node& component, std::unique_ptr<ProgressBar> bar);

 private:
  void refresh();

  std::unique_ptr<ProgressBar> bar_;
};

/// The same for the top of a screen. It asks for the alert when it is tapped and when the download ends.
class ViduvaTopProgressMediator : public ViduvaProgressMediator {
 public:
  explicit ViduvaTopProgressMediator(Node& component);
};

}  // namespace sg::launch
