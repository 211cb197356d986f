#pragma once

#include <memory>

#include "launch/configs/LaunchStatusConfig.h"
#include "launch/views/Mediator.h"
#include "launch/views/public/ProgressBar.h"

namespace sg::launch {

inline constexpr Event<> kUpdateTopBarClicked{"e_update_top_bar_clicked"};
inline constexpr Event<DownloadStatus> kUpdateAutoShowAlert{"e_update_auto_show_alert"};

/// A progress bar that follows the download of a new package.
class UpdateProgressMediator : public Mediator {
 public:
  explicit UpdateProgressMediator(Node& component);

 protected:
  UpdateProgressMediator(Node& component, std::unique_ptr<ProgressBar> bar);

 private:
  void refresh();

  std::unique_ptr<ProgressBar> bar_;
};

/// The same for the top of a screen. It asks for the alert when it is tapped and when the download ends.
class UpdateTopProgressMediator : public UpdateProgressMediator {
 public:
  explicit UpdateTopProgressMediator(Node& component);
};

}  // namespace sg::launch
