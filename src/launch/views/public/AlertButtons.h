#pragma once

#include <array>
#include <functional>

#include "launch/configs/LaunchStringConfig.h"

namespace sg {
class Node;
class Widget;
}  // namespace sg

namespace sg::launch {

/// The two buttons of an update alert. What they say, and so what they do, follows the download's status.
class AlertButtons {
 public:
  using OnClicked = std::function<void(const ButtonTitle&)>;

  AlertButtons(Node& alert, const OnClicked& onClicked);

  AlertButtons(const AlertButtons&) = delete;
  AlertButtons& operator=(const AlertButtons&) = delete;

  /// A button without a title is hidden, and the other then stands in the middle.
  void updateButtons(const ButtonTitles& titles);

 private:
  std::array<Widget*, 2> buttons_;
  ButtonTitles titles_;
};

}  // namespace sg::launch
